#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::saves {

/// "Corvane.Saves": the save model, scheduling, workers and stores.
class SavesInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Saves"; }
    std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override;
    void InstallBindings() override;

protected:
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

}  // namespace corvane::saves
