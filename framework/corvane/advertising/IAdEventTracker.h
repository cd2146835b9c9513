#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "framework/corvane/advertising/AdTypes.h"

namespace corvane::advertising {

/// What the game may ask of an ad source: availability, the show operations and their events.
/// Implemented by the `Advertiser` and by every ad provider. An empty placement means "none".
class IAdEventTracker {
public:
    virtual ~IAdEventTracker() = default;

    virtual bool HasRewardedVideos() const = 0;
    virtual bool HasInterstitialVideos() const = 0;
    virtual bool HasRewardedVideoAndNotCapped(const std::string& placement) const = 0;
    virtual bool HasInterstitialAndNotCapped(const std::string& placement) const = 0;

    engine::Event<bool> RewardedAdAvailabilityChanged;
    engine::Event<bool> InterstitialAdAvailabilityChanged;
    engine::Event<const AdRevenueInfo&> RevenueReceived;

    /// Completes when the ad is over; fails with the provider's error when showing fails.
    virtual engine::Task<AdWatchResult> ShowInterstitialAd(std::string placement) = 0;
    virtual engine::Task<AdWatchResult> ShowRewardedAd(std::string placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace corvane::advertising
