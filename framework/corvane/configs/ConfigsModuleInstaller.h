#pragma once

#include <memory>
#include <vector>

#include "framework/corvane/configs/IConfigServiceWrapper.h"
#include "framework/corvane/core/Module.h"

namespace corvane::configs {

/// "Corvane.Configs": fetchers, the config cache, the applier, the fillers and one bound
/// instance of every registered config class.
class ConfigsModuleInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Configs"; }
    core::Priority Priority() const override { return core::Priority::High; }
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;

    /// The config sources of the program: the shipped texts and the remote service.
    static std::vector<std::shared_ptr<IConfigServiceProvider>> CreateServiceProviders();

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;

private:
    void BindCache(std::shared_ptr<class ConfigFetcher> remote);
    void BindConfigClasses();
};

}  // namespace corvane::configs
