#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::advertising {

/// "Corvane.Advertising.Mediation" (mobile builds): binds `MediationAdProvider`. The platform
/// binds the `IMediationService`; the settings come from `Settings/MediationSettings`.
class MediationAdsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Advertising.Mediation"; }
    core::PlatformType SupportedPlatformType() const override { return core::PlatformType::Mobile; }
    core::Priority Priority() const override { return core::Priority::Simple; }
    void InstallBindings() override;

protected:
    /// Logs each settings problem as an error; never blocks start-up.
    std::vector<core::ModuleVerificationResult> FindModuleErrors() override;
};

/// "Corvane.Advertising.FakeAds" (debug builds, installed last): binds `FakeAdProvider` when no
/// other provider is bound.
class FakeAdsInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Advertising.FakeAds"; }
    core::BuildType SupportedBuildType() const override { return core::BuildType::Debug; }
    core::Priority Priority() const override { return core::Priority::Low; }
    void InstallBindings() override;
};

}  // namespace corvane::advertising
