#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace corvane::core {

/// Installation order key; smaller installs earlier.
enum class Priority : int32_t { Highest = 5, High = 10, Simple = 100, Low = 1000 };
/// Bit set.
enum class BuildType : int32_t { Debug = 1, Release = 2, Any = 3 };
/// Bit set; `Mobile` = `IOS` + `Android`.
enum class PlatformType : int32_t { Editor = 1, IOS = 2, Android = 4, Mobile = 6, Any = 7 };

inline bool Contains(BuildType set, BuildType value) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(value)) != 0;
}
inline bool Contains(PlatformType set, PlatformType value) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(value)) != 0;
}

/// The build type and platform this program was built for (build settings).
BuildType RunningBuildType();
PlatformType RunningPlatform();

struct ModuleVerificationResult {
    bool Verified = true;
    std::vector<std::string> Errors;

    static ModuleVerificationResult NoErrors() { return {true, {}}; }
    static ModuleVerificationResult HasErrors(std::vector<std::string> errors) {
        return {false, std::move(errors)};
    }
    static ModuleVerificationResult HasError(std::string error) {
        return {false, {std::move(error)}};
    }
};

class IModuleVerifier {
public:
    virtual ~IModuleVerifier() = default;
    virtual ModuleVerificationResult Verify() = 0;
};

/// A module's start-up work, run by `StartModulesCommand` in module order.
class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    /// Injects this initializer's dependencies; `Initializer<T>` does it for T.
    virtual void InjectFrom(engine::Container&) {}
    virtual void Prepare() = 0;
};

/// Base of initializers with an `Inject(...)` member: `class X : public Initializer<X>`.
template <typename T>
class Initializer : public IModuleInitializer {
public:
    void InjectFrom(engine::Container& container) override {
        container.Inject(static_cast<T&>(*this));
    }
};

class IModuleInstaller {
public:
    virtual ~IModuleInstaller() = default;
    /// The installer whose binding method registers the module's bindings, or null.
    virtual engine::Installer* ContextInstaller() = 0;
    /// A new initializer on every read, or null.
    virtual std::shared_ptr<IModuleInitializer> ModuleInitializer() = 0;
    virtual IModuleVerifier* Verifier() = 0;
    virtual corvane::core::Priority Priority() const = 0;
    virtual BuildType SupportedBuildType() const = 0;
    virtual PlatformType SupportedPlatformType() const = 0;
    virtual std::string Name() const = 0;
};

/// The usual module: its own context installer and verifier; overridable defaults.
class ModuleInstaller : public engine::Installer, public IModuleInstaller, public IModuleVerifier {
public:
    engine::Installer* ContextInstaller() override { return this; }
    std::shared_ptr<IModuleInitializer> ModuleInitializer() override { return nullptr; }
    IModuleVerifier* Verifier() override { return this; }
    corvane::core::Priority Priority() const override { return Priority::Simple; }
    BuildType SupportedBuildType() const override { return BuildType::Any; }
    PlatformType SupportedPlatformType() const override { return PlatformType::Any; }

    /// Collects the errors of every failing result of `FindModuleErrors`, in order.
    ModuleVerificationResult Verify() final;

protected:
    /// By default exactly one `NoErrors`.
    virtual std::vector<ModuleVerificationResult> FindModuleErrors() {
        return {ModuleVerificationResult::NoErrors()};
    }
};

}  // namespace corvane::core
