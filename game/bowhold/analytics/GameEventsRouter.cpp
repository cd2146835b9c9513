/*
 * Translates signals from the bus into tagged analytics events. Subscribe registers one handler
 * per signal, and the handlers either track the event directly or go through SendLevelEnded and
 * SendAdWatched, which build the shared parameter lists. The level signals serve as bare triggers:
 * level number and times are read from the injected providers at the moment the signal arrives.
 * Inject must therefore run before Subscribe, and the providers must still describe the level in
 * question when the signal is fired.
 */
#include "game/bowhold/analytics/GameEventsRouter.h"

#include "engine/di/SignalBus.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

void GameEventsRouter::Inject(std::shared_ptr<corvane::analytics::IAnalytics> analytics,
                              std::shared_ptr<engine::SignalBus> signals,
                              std::shared_ptr<levelbased::ILevelProvider> levels,
                              std::shared_ptr<levelbased::ITimeCounterController> timers) {
    SetAnalytics(std::move(analytics));
    signals_ = std::move(signals);
    levels_ = std::move(levels);
    timers_ = std::move(timers);
}

// Each handler captures this, so the subscriptions must end before the router does. The list is
// only appended to here; a second call without Unsubscribe in between would send each event twice.
void GameEventsRouter::Subscribe() {
    subscriptions_.push_back(signals_->Subscribe<levelbased::SendLevelStartedAnalytics>(
        [this](const levelbased::SendLevelStartedAnalytics&) {
            Analytics().TrackGameEventWithTag(kTag, "LevelStarted", "level",
                                              levels_->CurrentLevelNumber());
        }));
    subscriptions_.push_back(signals_->Subscribe<levelbased::SendLevelCompletedAnalytics>(
        [this](const levelbased::SendLevelCompletedAnalytics&) { SendLevelEnded("win"); }));
    subscriptions_.push_back(signals_->Subscribe<levelbased::SendLevelFailedAnalytics>(
        [this](const levelbased::SendLevelFailedAnalytics&) { SendLevelEnded("loose"); }));
    subscriptions_.push_back(signals_->Subscribe<BoosterUsed>([this](const BoosterUsed& used) {
        Analytics().TrackGameEventWithTag(kTag, "BoosterUsed", "boosterName",
                                          configs::BoosterTypeText(used.BoosterType));
    }));
    subscriptions_.push_back(signals_->Subscribe<corvane::advertising::InterstitialAdWatched>(
        [this](const corvane::advertising::InterstitialAdWatched& watched) {
            SendAdWatched("ShowAdInt", watched.placement, watched.result);
        }));
    subscriptions_.push_back(signals_->Subscribe<corvane::advertising::RewardedAdWatched>(
        [this](const corvane::advertising::RewardedAdWatched& watched) {
            SendAdWatched("ShowAdRw", watched.placement, watched.result);
        }));
}

void GameEventsRouter::Unsubscribe() {
    // Destroying the Subscription objects is what detaches the handlers.
    subscriptions_.clear();
}

// Shared by the win and the fail handler, so both outcomes carry the same four parameters. The two
// counters are read as they stand now; resetting them before the signal is fired would change the
// reported times.
void GameEventsRouter::SendLevelEnded(const std::string& result) {
    Analytics().TrackGameEventWithTag(kTag, "LevelEnded",
                                      {{"level", levels_->CurrentLevelNumber()},
                                       {"result", result},
                                       {"playTime", timers_->GamePlayTimeCounter().Time()},
                                       {"totalTime", timers_->TotalTimeCounter().Time()}});
}

// The caller picks the event name by ad format, as neither the placement nor the result tells an
// interstitial from a rewarded ad. The result is sent as text, not as the enum's number.
void GameEventsRouter::SendAdWatched(const char* eventName, const std::string& placement,
                                     corvane::advertising::AdWatchResult result) {
    Analytics().TrackGameEventWithTag(
        kTag, eventName,
        {{"level", levels_->CurrentLevelNumber()},
         {"placement", placement},
         {"result", std::string(corvane::advertising::ToString(result))}});
}

}  // namespace game::bowhold
