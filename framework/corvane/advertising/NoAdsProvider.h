#pragma once

#include "framework/corvane/advertising/IAdProvider.h"

namespace corvane::advertising {

/// The provider of builds without an ad service: nothing is ever available, every show
/// answers `NotAvailable` at once, the banner calls do nothing.
class NoAdsProvider : public IAdProvider {
public:
    using Interfaces = engine::InterfaceList<IAdProvider>;

    void Start() override {}
    bool HasRewardedVideos() const override { return false; }
    bool HasInterstitialVideos() const override { return false; }
    bool HasRewardedVideoAndNotCapped(const std::string&) const override { return false; }
    bool HasInterstitialAndNotCapped(const std::string&) const override { return false; }
    engine::Task<AdWatchResult> ShowInterstitialAd(std::string) override {
        return engine::FromResult(AdWatchResult::NotAvailable);
    }
    engine::Task<AdWatchResult> ShowRewardedAd(std::string) override {
        return engine::FromResult(AdWatchResult::NotAvailable);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace corvane::advertising
