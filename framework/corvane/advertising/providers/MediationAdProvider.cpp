/*
 * Connects show requests to a callback-driven mediation service. Start registers the provider as
 * listener, and initialization then triggers the first loads. A show stores one pending
 * completion, click and reward callbacks update watchResult, and the hidden or failed callback
 * completes the request through Finish. Dismissed ads and failed displays are reloaded at once,
 * while failed loads wait for the retry timer. One pending slot serves both full-screen formats,
 * so callbacks check the format through IsShowing before they touch it.
 */
#include "framework/corvane/advertising/providers/MediationAdProvider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/log/Log.h"

namespace corvane::advertising {

namespace {

std::string DescribeMediationAd(const MediationAdInfo& info) {
    return info.adUnitId + " (" + info.networkName + ")";
}

std::string DescribeMediationError(const MediationError& error) {
    return std::to_string(error.code) + " " + error.message;
}

}  // namespace

MediationAdProvider::MediationAdProvider(IMediationService& service, IRetryTimer& timer,
                                         std::shared_ptr<const MediationSettings> settings)
    : service_(service), timer_(timer), settings_(std::move(settings)) {}

// The service holds a raw pointer to this object, so it is detached here. An inert provider never
// registered and leaves the service's listener alone.
MediationAdProvider::~MediationAdProvider() {
    if (started_)
        service_.SetListener(nullptr);
}

void MediationAdProvider::Start() {
    if (started_)
        throw std::logic_error("MediationAdProvider started twice");
    // started_ stays false here, which makes the availability queries answer false, shows answer
    // NotAvailable and banner calls do nothing.
    if (!settings_ || settings_->SdkKey.empty())
        return;
    // The flag and the listener are set before Initialize, so a callback raised during that call
    // already finds the provider ready to handle it.
    started_ = true;
    service_.SetListener(this);
    service_.Initialize(settings_->SdkKey);
}

void MediationAdProvider::OnInitialized() {
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
    service_.CreateBanner(UnitOf(AdFormat::Banner));
}

// Needs non-null settings. Callers either test started_ first or run from listener callbacks,
// which begin only after Start has checked the settings. Formats other than the two full-screen
// ones get the banner unit.
const std::string& MediationAdProvider::UnitOf(AdFormat format) const {
    const MediationAdUnits& units = settings_->android;
    switch (format) {
        case AdFormat::Interstitial:
            return units.interstitial;
        case AdFormat::Rewarded:
            return units.rewarded;
        default:
            return units.banner;
    }
}

bool MediationAdProvider::IsReady(AdFormat format) const {
    // The order matters: started_ guards the settings that UnitOf dereferences.
    return started_ && service_.IsInitialized() && service_.IsReady(format, UnitOf(format));
}

bool MediationAdProvider::HasRewardedVideos() const {
    return IsReady(AdFormat::Rewarded);
}
bool MediationAdProvider::HasInterstitialVideos() const {
    return IsReady(AdFormat::Interstitial);
}
// No capping is applied here, so the placement is ignored and the answer equals the plain
// availability query.
bool MediationAdProvider::HasRewardedVideoAndNotCapped(const std::string&) const {
    return HasRewardedVideos();
}
bool MediationAdProvider::HasInterstitialAndNotCapped(const std::string&) const {
    return HasInterstitialVideos();
}

// Any format other than Rewarded raises the interstitial event, so callers must keep banner
// callbacks away from here.
void MediationAdProvider::Announce(AdFormat format) {
    if (format == AdFormat::Rewarded)
        RewardedAdAvailabilityChanged.Invoke(HasRewardedVideos());
    else
        InterstitialAdAvailabilityChanged.Invoke(HasInterstitialVideos());
}

engine::Task<AdWatchResult> MediationAdProvider::ShowInterstitialAd(std::string placement) {
    return Show(AdFormat::Interstitial, placement);
}

engine::Task<AdWatchResult> MediationAdProvider::ShowRewardedAd(std::string placement) {
    return Show(AdFormat::Rewarded, placement);
}

engine::Task<AdWatchResult> MediationAdProvider::Show(AdFormat format,
                                                      const std::string& placement) {
    // A request still pending here would lose its completion when the slot is reused, so it is
    // ended as Closed first, even if the new ad then turns out not to be ready.
    if (currentlyShownAd) {
        if (format == AdFormat::Rewarded)
            engine::Log::Error(
                "ShowRewardedAd called, but currently shown ad is supposedly not over yet. "
                "Closing previous.");
        Finish(AdWatchResult::Closed);
    }
    if (!IsReady(format))
        return engine::FromResult(AdWatchResult::NotAvailable);
    service_.Show(format, UnitOf(format), placement);
    currentlyShownAd.emplace();
    shownFormat_ = format;
    // Taken before Announce, because a subscriber may request another ad and so empty or replace
    // currentlyShownAd.
    engine::Task<AdWatchResult> task = currentlyShownAd->GetTask();
    Announce(format);
    return task;
}

void MediationAdProvider::Finish(AdWatchResult result) {
    // Reset before the task completes, so an ad requested from the continuation does not inherit
    // this ad's click or reward. The result to deliver arrives by value and is unaffected.
    watchResult = AdWatchResult::Closed;
    if (currentlyShownAd) {
        // Cleared before completing: the continuation may request the next ad at once.
        engine::CompletionSource<AdWatchResult> shown = std::move(*currentlyShownAd);
        currentlyShownAd.reset();
        shown.TrySetResult(result);
    }
    // Both formats are announced, even though only one was showing.
    Announce(AdFormat::Rewarded);
    Announce(AdFormat::Interstitial);
}

bool MediationAdProvider::IsShowing(AdFormat format) const {
    return currentlyShownAd && shownFormat_ == format;
}

void MediationAdProvider::Load(AdFormat format) {
    service_.Load(format, UnitOf(format));
}

// Doubles the wait with each failure: 1 gives 2 s, 3 gives 8 s, 5 gives 32 s. An exponent of 6
// would give 64 s, which the cap cuts to 32. The clamp keeps the shift in range for any count and
// treats 0 as 1.
double MediationAdProvider::RetryDelay(int failedAttempts) {
    int exponent = std::clamp(failedAttempts, 1, 6);
    return std::min(double(1 << exponent), double(maxDelay));
}

void MediationAdProvider::ScheduleRetry(AdFormat format) {
    // Each format counts its own failures, and a successful load sets its counter back to 0. The
    // increment comes before the delay is computed, so the first failure waits 2 s.
    int& attempts = format == AdFormat::Rewarded ? attemptLoadRewarded : attemptLoadInterstitial;
    ++attempts;
    std::weak_ptr<bool> alive = alive_;
    timer_.After(RetryDelay(attempts), [this, alive, format] {
        if (!alive.expired())
            Load(format);
    });
}

void MediationAdProvider::OnLoaded(AdFormat format, const MediationAdInfo& info) {
    // Banner loads are ignored, as they have no availability event or retry counter.
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded)
        return;
    Announce(format);
    if (format == AdFormat::Rewarded) {
        engine::Log::Info("Rewarded is loaded: " + DescribeMediationAd(info));
        attemptLoadRewarded = 0;
    } else {
        engine::Log::Info("Interstitial is loaded: " + DescribeMediationAd(info));
        attemptLoadInterstitial = 0;
    }
}

void MediationAdProvider::OnLoadFailed(AdFormat format, const std::string& adUnitId,
                                       const MediationError& error) {
    if (format == AdFormat::Rewarded) {
        engine::Log::Warning("Failed to load rewarded: " + adUnitId +
                             ". Error : " + DescribeMediationError(error));
    } else if (format == AdFormat::Interstitial) {
        engine::Log::Warning("Failed to load interstitial: " + adUnitId +
                             ". Error: " + DescribeMediationError(error));
        // Only an interstitial being shown is ended: a rewarded ad on screen keeps its reward.
        if (IsShowing(AdFormat::Interstitial))
            Finish(AdWatchResult::NotAvailable);
        else
            Announce(AdFormat::Interstitial);
    } else {
        return;
    }
    ScheduleRetry(format);
}

void MediationAdProvider::OnDisplayed(AdFormat format, const MediationAdInfo& info) {
    if (format == AdFormat::Rewarded)
        engine::Log::Info("Rewarded is displayed: " + DescribeMediationAd(info));
}

void MediationAdProvider::OnDisplayFailed(AdFormat format, const MediationAdInfo& info,
                                          const MediationError& error) {
    if (format == AdFormat::Interstitial) {
        engine::Log::Warning("Failed to display interstitial: " + DescribeMediationAd(info) +
                             ". Error: " + DescribeMediationError(error));
        // The replacement is requested at once, without the retry delay; if that load fails too,
        // OnLoadFailed starts the delays.
        Load(format);
        if (IsShowing(format))
            Finish(AdWatchResult::Closed);
    } else if (format == AdFormat::Rewarded) {
        engine::Log::Warning("Failed to display rewarded: " + info.adUnitId +
                             ". Error : " + DescribeMediationError(error));
        if (IsShowing(format))
            Finish(AdWatchResult::Closed);
        Load(format);
    }
}

void MediationAdProvider::OnClicked(AdFormat format, const MediationAdInfo& info) {
    if (format == AdFormat::Rewarded)
        engine::Log::Info("Rewarded is clicked: " + DescribeMediationAd(info));
    else if (format == AdFormat::Interstitial)
        engine::Log::Info("Interstitial is clicked: " + DescribeMediationAd(info));
    // A click replaces whatever was recorded so far, including Watched.
    if (IsShowing(format))
        watchResult = AdWatchResult::Clicked;
}

void MediationAdProvider::OnRewardReceived(const MediationAdInfo& info) {
    engine::Log::Info("Reward is received: " + DescribeMediationAd(info));
    // Upgrades only the default Closed, so an earlier click is kept. Click and reward in either
    // order therefore end as Clicked.
    if (IsShowing(AdFormat::Rewarded) && watchResult == AdWatchResult::Closed)
        watchResult = AdWatchResult::Watched;
}

void MediationAdProvider::OnHidden(AdFormat format, const MediationAdInfo& info) {
    if (format != AdFormat::Interstitial && format != AdFormat::Rewarded)
        return;
    bool interstitial = format == AdFormat::Interstitial;
    engine::Log::Info(std::string(interstitial ? "Interstitial" : "Rewarded") +
                      " is dismissed: " + DescribeMediationAd(info));
    // Runs before the pending check, so the next ad is loaded even when the request was already
    // ended, for instance by a newer show.
    Load(format);
    if (!IsShowing(format))
        return;
    AdWatchResult result = watchResult;
    // Interstitials have no reward callback, so a dismissal without a click counts as Watched. A
    // rewarded ad dismissed without a reward or click stays Closed.
    if (interstitial && result == AdWatchResult::Closed)
        result = AdWatchResult::Watched;
    Finish(result);
}

// Does not depend on a pending request and accepts any format, so banner impressions are reported
// as well. The country is asked for at each payment and may be empty.
void MediationAdProvider::OnRevenuePaid(AdFormat format, const MediationAdInfo& info) {
    AdRevenueInfo revenue;
    revenue.Network = MediationNetworkName;
    revenue.Source = info.networkName;
    revenue.Placement = info.placement;
    revenue.AdNetworkPlacement = info.networkPlacement;
    revenue.AdUnitId = info.adUnitId;
    revenue.CreativeId = info.creativeId;
    revenue.AdFormat = format;
    revenue.Currency = "USD";
    revenue.Value = info.revenue;
    revenue.Country = service_.CountryCode();
    RevenueReceived.Invoke(revenue);
}

// A call made before initialization is dropped, not remembered, so the caller has to repeat it
// later.
void MediationAdProvider::ShowBanner() {
    if (started_ && service_.IsInitialized())
        service_.ShowBanner(UnitOf(AdFormat::Banner));
}

void MediationAdProvider::HideBanner() {
    if (started_ && service_.IsInitialized())
        service_.HideBanner(UnitOf(AdFormat::Banner));
}

}  // namespace corvane::advertising
