#pragma once

#include <memory>
#include <vector>

#include "engine/di/SceneContext.h"
#include "framework/corvane/core/ModuleRegistry.h"

namespace corvane::core {

/// The application-level installer of the dependency context: installs the signal bus, then
/// finds, verifies and installs every module of the running build type and platform.
class AppContext : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;

    /// The whole procedure with explicit inputs (tests use other build types and platforms).
    void Install(engine::Container& container, const ModuleRegistry& registry, BuildType build,
                 PlatformType platform);

    /// The modules found, in installation order.
    std::vector<IModuleInstaller*> Modules() const;

private:
    void FindModules(const ModuleRegistry& registry, BuildType build, PlatformType platform);
    void VerifyModules();
    void InstallModules(engine::Container& container);

    std::vector<std::unique_ptr<IModuleInstaller>> modules_;
};

}  // namespace corvane::core
