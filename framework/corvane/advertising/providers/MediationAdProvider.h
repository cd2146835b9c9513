#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "framework/corvane/advertising/IAdProvider.h"
#include "framework/corvane/advertising/providers/IMediationService.h"
#include "framework/corvane/advertising/providers/IRetryTimer.h"
#include "framework/corvane/advertising/providers/MediationSettings.h"

namespace corvane::advertising {

/// Name reported as `AdRevenueInfo::Network` for every impression of the mediation service.
inline constexpr const char* MediationNetworkName = "Mediation";

/// Ads from a mediation service: keeps one interstitial and one rewarded ad loaded (retrying
/// failed loads after 2, 4, 8, 16, then every 32 s of real time), turns the service's callbacks
/// into one result per show request and reports paid impressions.
class MediationAdProvider final : public IAdProvider, private IMediationListener {
public:
    /// Longest retry delay, seconds.
    static constexpr int maxDelay = 32;

    /// `settings` null or with an empty key: the provider stays inert and never has ads.
    MediationAdProvider(IMediationService& service, IRetryTimer& timer,
                        std::shared_ptr<const MediationSettings> settings);
    ~MediationAdProvider() override;
    MediationAdProvider(const MediationAdProvider&) = delete;
    MediationAdProvider& operator=(const MediationAdProvider&) = delete;

    void Start() override;

    bool HasRewardedVideos() const override;
    bool HasInterstitialVideos() const override;
    bool HasRewardedVideoAndNotCapped(const std::string& placement) const override;
    bool HasInterstitialAndNotCapped(const std::string& placement) const override;

    engine::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override;
    engine::Task<AdWatchResult> ShowRewardedAd(std::string placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    /// Retry delay in seconds after `failedAttempts` consecutive failed loads (at least 1).
    static double RetryDelay(int failedAttempts);

private:
    void OnInitialized() override;
    void OnLoaded(AdFormat format, const MediationAdInfo& info) override;
    void OnLoadFailed(AdFormat format, const std::string& adUnitId,
                      const MediationError& error) override;
    void OnDisplayed(AdFormat format, const MediationAdInfo& info) override;
    void OnDisplayFailed(AdFormat format, const MediationAdInfo& info,
                         const MediationError& error) override;
    void OnClicked(AdFormat format, const MediationAdInfo& info) override;
    void OnHidden(AdFormat format, const MediationAdInfo& info) override;
    void OnRewardReceived(const MediationAdInfo& info) override;
    void OnRevenuePaid(AdFormat format, const MediationAdInfo& info) override;

    bool IsReady(AdFormat format) const;
    bool IsShowing(AdFormat format) const;
    const std::string& UnitOf(AdFormat format) const;
    engine::Task<AdWatchResult> Show(AdFormat format, const std::string& placement);
    void Load(AdFormat format);
    void ScheduleRetry(AdFormat format);
    void Announce(AdFormat format);
    void Finish(AdWatchResult result);

    IMediationService& service_;
    IRetryTimer& timer_;
    std::shared_ptr<const MediationSettings> settings_;
    bool started_ = false;
    int attemptLoadInterstitial = 0;
    int attemptLoadRewarded = 0;
    std::optional<engine::CompletionSource<AdWatchResult>> currentlyShownAd;
    AdFormat shownFormat_ = AdFormat::Interstitial;
    AdWatchResult watchResult = AdWatchResult::Closed;
    /// Expires with the provider so a retry due after it is gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvane::advertising
