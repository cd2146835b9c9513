#pragma once

#include "framework/corvane/core/Module.h"

namespace corvane::advertising {

/// "Corvane.Advertising": the advertiser, its capping, history, removed-ads flag, interstitial
/// switch and signals. The ad provider comes from a provider module.
class AdvertisingInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Advertising"; }
    void InstallBindings() override;
};

/// "Corvane.Advertising.NoAds": the fallback provider. Installs last and binds `NoAdsProvider`
/// only when no provider module bound an `IAdProvider` before it (release desktop builds).
class NoAdsProviderInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Advertising.NoAds"; }
    core::Priority Priority() const override { return core::Priority::Low; }
    void InstallBindings() override;
};

}  // namespace corvane::advertising
