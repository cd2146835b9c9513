/*
 * Stands between the game and the ad provider: it answers availability questions, runs shows and
 * passes the provider's events on to its own subscribers. A show runs through `ShowMuted`, which
 * brackets the provider's call with signals and muting and then records the outcome. `Inject` has
 * to come first, because `Checked` throws while a service is absent. `Initialize` then starts the
 * provider and the periodic check, and `Dispose` stops that check and resets the subscriptions.
 */
#include "framework/corvane/advertising/Advertiser.h"

#include <stdexcept>

#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/advertising/AdCapping.h"
#include "framework/corvane/advertising/AdDisabler.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "framework/corvane/advertising/AdsInfoProvider.h"
#include "framework/corvane/advertising/IAdProvider.h"
#include "framework/corvane/advertising/InterstitialsAvailabilityController.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "framework/corvane/sound/ISounds.h"

namespace corvane::advertising {

namespace {

// Keeps empty names out of the signals and the history: an interstitial asked for with "" is
// logged and goes on as "GenericInt".
std::string AdvertiserPlacementOr(std::string placement, const char* generic) {
    if (!placement.empty())
        return placement;
    engine::Log::Error("Placement was not set, using generic");
    return generic;
}

}  // namespace

void Advertiser::Inject(std::shared_ptr<IAdProvider> provider, std::shared_ptr<IAdCapping> capping,
                        std::shared_ptr<IInterstitialsAvailabilityProvider> availability,
                        std::shared_ptr<IAdsInfoProvider> info,
                        std::shared_ptr<IAdDisabler> disabler,
                        std::shared_ptr<sound::ISounds> sounds,
                        std::shared_ptr<engine::SignalBus> bus,
                        std::shared_ptr<configs::InterstitialConfig> config,
                        std::shared_ptr<core::IFrameRoutineProvider> routines) {
    // The values fill `Services` by position, so they must follow the order of its fields.
    s_ = {std::move(provider), std::move(capping), std::move(availability), std::move(info),
          std::move(disabler), std::move(sounds),  std::move(bus),          std::move(config)};
    routines_ = std::move(routines);
}

const Advertiser::Services& Advertiser::Checked() const {
    // `routines_` is not tested because it is optional: without it `Initialize` just skips the
    // periodic check.
    if (!s_.provider || !s_.capping || !s_.availability || !s_.info || !s_.disabler || !s_.sounds ||
        !s_.bus || !s_.config)
        throw std::logic_error("Advertiser used before it was injected");
    return s_;
}

void Advertiser::Initialize() {
    IAdProvider& provider = *Checked().provider;
    provider.Start();
    rewardedForward_ = provider.RewardedAdAvailabilityChanged.Subscribe(
        [this](bool available) { RewardedAdAvailabilityChanged.Invoke(available); });
    interstitialForward_ = provider.InterstitialAdAvailabilityChanged.Subscribe(
        [this](bool available) { InterstitialAdAvailabilityChanged.Invoke(available); });
    revenueForward_ = provider.RevenueReceived.Subscribe(
        [this](const AdRevenueInfo& info) { RevenueReceived.Invoke(info); });
    // The baseline for `CheckState`. Without it, a rewarded ad that is ready from the start would
    // be announced as a change on the first pass.
    lastRewardedAvailable_ = provider.HasRewardedVideos();
    started_ = true;
    if (routines_)
        checkRoutine_ = routines_->StartRoutine(CheckRoutine());
}

void Advertiser::Dispose() {
    if (routines_ && checkRoutine_.IsValid())
        routines_->StopRoutine(checkRoutine_);
    checkRoutine_ = {};
    rewardedForward_ = {};
    interstitialForward_ = {};
    revenueForward_ = {};
}

engine::Routine Advertiser::CheckRoutine() {
    while (true) {
        // The wait comes first, so the first pass runs about a second after the start. The loop
        // has no exit of its own; `Dispose` stops it.
        co_await engine::WaitForSecondsRealtime{1.0};
        CheckState();
    }
}

void Advertiser::CheckState() {
    const Services& s = Checked();
    bool available = s.provider->HasRewardedVideos();
    if (available != lastRewardedAvailable_) {
        lastRewardedAvailable_ = available;
        RewardedAdAvailabilityChanged.Invoke(available);
    }
    // Repeated on each pass, so a banner still up when ads are removed is hidden by the next
    // check, without a subscription to `AdsDisabled`.
    if (s.disabler->ShouldDisableAds())
        s.provider->HideBanner();
}

bool Advertiser::HasRewardedVideos() const {
    return Checked().provider->HasRewardedVideos();
}

bool Advertiser::HasInterstitialVideos() const {
    return Checked().provider->HasInterstitialVideos();
}

bool Advertiser::HasRewardedVideoAndNotCapped(const std::string& placement) const {
    return Checked().provider->HasRewardedVideoAndNotCapped(placement);
}

bool Advertiser::HasInterstitialAndNotCapped(const std::string& placement) const {
    const Services& s = Checked();
    // The game's own rules come first; the provider is asked only when the placement is not capped
    // and the interstitial switch is on.
    if (s.capping->IsCapped(placement) || !s.availability->IsAvailable())
        return false;
    return s.provider->HasInterstitialAndNotCapped(placement);
}

bool Advertiser::HasInterstitialAndNotCapped(const std::string& placement, int level) const {
    // With `LevelToShowAd` at 5, level 4 is refused and level 5 goes on to the other checks.
    if (level < Checked().config->General.LevelToShowAd)
        return false;
    return HasInterstitialAndNotCapped(placement);
}

engine::Task<AdWatchResult> Advertiser::ShowInterstitialAd(std::string placement) {
    // Returns a finished task before any signal, muting or history entry.
    if (Checked().disabler->ShouldDisableAds())
        return engine::FromResult(AdWatchResult::Disabled);
    return ShowMuted(false,
                     AdvertiserPlacementOr(std::move(placement), GenericInterstitialPlacement));
}

engine::Task<AdWatchResult> Advertiser::ShowRewardedAd(std::string placement) {
    // Called only for its exception, because `ShowMuted` reads `s_` directly. The removed-ads flag
    // is not consulted: it does not stop rewarded ads.
    Checked();
    return ShowMuted(true, AdvertiserPlacementOr(std::move(placement), GenericRewardedPlacement));
}

// A coroutine, so `placement` is taken by value: it is used again after the suspension, when a
// caller's string might be gone. The `Advertiser` itself must also outlive a pending show.
engine::Task<AdWatchResult> Advertiser::ShowMuted(bool rewarded, std::string placement) {
    const Services& s = s_;
    if (rewarded) {
        // The flag only reports availability at this moment; the show goes ahead even when it is
        // false, and the provider's result tells the outcome.
        s.bus->Fire(RewardedAdRequested{placement, s.provider->HasRewardedVideos()});
    } else {
        s.bus->Fire(InterstitialAdRequested{placement, s.provider->HasInterstitialVideos()});
    }
    s.sounds->Mute();
    AdWatchResult result = AdWatchResult::NotAvailable;
    try {
        engine::Task<AdWatchResult> show;
        if (rewarded) {
            // Started is fired only once the provider's call has returned a task, so a call that
            // throws directly produces Requested but no Started.
            show = s.provider->ShowRewardedAd(placement);
            s.bus->Fire(RewardedAdStarted{placement});
        } else {
            show = s.provider->ShowInterstitialAd(placement);
            s.bus->Fire(InterstitialAdStarted{placement});
        }
        result = co_await show;
    } catch (...) {
        // A failing provider must not leave the game silent.
        s.sounds->Unmute();
        throw;
    }
    // Outside the try block, so a failed show, already unmuted in the handler, does not unmute
    // twice.
    s.sounds->Unmute();
    // Reached only when the show returned a result; one that threw leaves no history entry and
    // fires no Watched signal.
    s.info->RegisterAdWatch(placement, result);
    if (rewarded) {
        s.bus->Fire(RewardedAdWatched{placement, result});
    } else {
        s.bus->Fire(InterstitialAdWatched{placement, result});
    }
    co_return result;
}

void Advertiser::ShowBanner() {
    const Services& s = Checked();
    if (s.disabler->ShouldDisableAds()) {
        // The request is still reported, marked as unavailable, but the provider is not called.
        s.bus->Fire(BannerRequested{BannerPlacement, false});
        return;
    }
    s.bus->Fire(BannerRequested{BannerPlacement, true});
    s.provider->ShowBanner();
    s.bus->Fire(BannerStarted{BannerPlacement});
    // `ShowBanner` gives nothing to wait for, so Watched follows Started at once.
    s.bus->Fire(BannerWatched{BannerPlacement});
}

void Advertiser::HideBanner() {
    Checked().provider->HideBanner();
}

}  // namespace corvane::advertising
