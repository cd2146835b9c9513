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

/// "Corvane.Advertising.NoAds": binds `NoAdsProvider` in release builds.
class NoAdsProviderInstaller : public core::ModuleInstaller {
public:
    std::string Name() const override { return "Corvane.Advertising.NoAds"; }
    core::BuildType SupportedBuildType() const override { return core::BuildType::Release; }
    void InstallBindings() override;
};

}  // namespace corvane::advertising
