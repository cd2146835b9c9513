#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/corvane/advertising/IAdProvider.h"
#include "framework/corvane/advertising/providers/IFakeAdViews.h"
#include "framework/corvane/advertising/providers/IRetryTimer.h"

namespace corvane::advertising {

/// Banner panel size in canvas units: about 320 × 50 points at 163 points per inch.
struct FakeBannerSize {
    float width = 0.0f;
    float height = 0.0f;
};

/// A stand-in ad source for development builds: every ad is a placeholder window the player
/// answers "watch" or "cancel". Never raises availability or revenue events.
class FakeAdProvider final : public IAdProvider {
public:
    /// Seconds of real time after `Start` until availability queries answer true.
    static constexpr double initDelay = 4.0;

    FakeAdProvider(IFakeAdViews& views, IRetryTimer& timer);
    ~FakeAdProvider() override;
    FakeAdProvider(const FakeAdProvider&) = delete;
    FakeAdProvider& operator=(const FakeAdProvider&) = delete;

    void Start() override;
    bool IsReady() const { return isReady; }

    bool HasRewardedVideos() const override { return isReady; }
    bool HasInterstitialVideos() const override { return isReady; }
    bool HasRewardedVideoAndNotCapped(const std::string&) const override { return isReady; }
    bool HasInterstitialAndNotCapped(const std::string&) const override { return isReady; }

    /// Open the window whether ready or not: readiness only answers the availability queries.
    engine::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
    engine::Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    /// The debug action: answers the open ad window "cancel".
    void CancelOpenAd();

    /// `dpi` screen pixels per inch (positive), `canvasScale` screen pixels per canvas unit.
    static FakeBannerSize BannerSize(float dpi, float canvasScale);

private:
    engine::Task<AdWatchResult> Show(const std::string& placement, bool rewarded);

    IFakeAdViews& views_;
    IRetryTimer& timer_;
    bool isReady = false;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvane::advertising
