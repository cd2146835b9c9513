/*
 * Reports level starts, level finishes and ad activity under the publisher's event names, with
 * parameters built by LevelContext and AdParameters. It also keeps a stored flag across runs:
 * pausing during a running level sets it, and SendLevelFinish clears it after reporting. If the
 * process ends in between, the flag is still set in the next run, and SendDeferredFinish then
 * reports a failure. Subscribe creates the flag before it registers the handlers that write to it,
 * so Inject, Subscribe and the signals have to come in that order.
 */
#include "game/bowhold/analytics/HaldenGameEventsRouter.h"

#include <chrono>

#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"
#include "framework/corvane/core/NetworkReachability.h"
#include "framework/corvane/core/PauseTracker.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ILevelStateProvider.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {
namespace {

namespace ads = corvane::advertising;
namespace lb = game::levelbased;
using corvane::analytics::Parameters;

// The same spelling as the stored flag uses, since Subscribe writes this text straight into the
// preference store.
const char* HaldenBoolText(bool value) {
    return value ? "True" : "False";
}

/// The seconds part (0..59) of how long the level has run; 0 for a level without a start
/// stamp in this run (one reported from an earlier run), whose span would be meaningless.
int HaldenSecondsPart(const lb::Level& level) {
    // A run of 135 seconds gives 15, as whole minutes are dropped. A negative span, possible if
    // the clock was set back after the start, gives 0.
    const lb::LevelCompletionData& data = level.CompletionData;
    if (data.LevelStartTimeStamp == corvane::saves::DateTime::min())
        return 0;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(data.GetDuration());
    return seconds.count() < 0 ? 0 : static_cast<int>(seconds.count() % 60);
}

/// "success" / "not_available" of an availability answer.
const char* HaldenAvailability(bool available) {
    return available ? "success" : "not_available";
}

const char* HaldenWatchResult(ads::AdWatchResult result) {
    switch (result) {
        case ads::AdWatchResult::Watched:
            return "watched";
        case ads::AdWatchResult::Clicked:
            return "clicked";
        // Every result other than Watched and Clicked is reported as canceled, including any value
        // added to the enum later.
        default:
            return "canceled";
    }
}

/// The publisher's names of the ad formats.
const char* HaldenAdType(ads::AdFormat format) {
    // There is no default case, so compilers that check switches over enums can point out a format
    // without a name; a value outside the listed ones falls through to "unknown".
    switch (format) {
        case ads::AdFormat::Interstitial:
            return "interstitial";
        case ads::AdFormat::Rewarded:
            return "rewarded";
        case ads::AdFormat::Banner:
            return "banner";
        case ads::AdFormat::Mrec:
            return "mrec";
    }
    return "unknown";
}

// Converts ASCII letters only and ignores the locale, so the same placement gives the same text on
// every device; other bytes, such as those of UTF-8 sequences, stay as they are.
std::string HaldenLowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

/// A level that is running: paused now, it would be lost with the process.
bool HaldenIsRunning(lb::LevelState state) {
    // Relies on the numeric order of LevelState: each state strictly between Prepared and
    // Completed counts as running. A new state has to be placed in the enum with this in mind.
    const auto value = static_cast<int32_t>(state);
    return value > static_cast<int32_t>(lb::LevelState::Prepared) &&
           value < static_cast<int32_t>(lb::LevelState::Completed);
}

}  // namespace

void HaldenGameEventsRouter::Inject(
    std::shared_ptr<corvane::analytics::IAnalytics> analytics,
    std::shared_ptr<engine::SignalBus> signals,
    std::shared_ptr<levelbased::ILevelStateProvider> levelState,
    std::shared_ptr<levelbased::IAttemptProvider> attempts,
    std::shared_ptr<levelbased::ILevelProvider> levels,
    std::shared_ptr<corvane::core::PauseTracker> pauseTracker,
    std::shared_ptr<corvane::core::IGameStartedAwaiter> gameStarted,
    std::shared_ptr<corvane::core::INetworkReachability> reachability,
    engine::Optional<engine::Preferences> preferences) {
    SetAnalytics(std::move(analytics));
    signals_ = std::move(signals);
    levelState_ = std::move(levelState);
    attempts_ = std::move(attempts);
    levels_ = std::move(levels);
    pauseTracker_ = std::move(pauseTracker);
    gameStarted_ = std::move(gameStarted);
    reachability_ = std::move(reachability);
    preferences_ = std::move(preferences.value);
}

// Answers false until Subscribe has created the stored value, so it can be called at any time.
bool HaldenGameEventsRouter::ShouldSendFinishEvent() const {
    return shouldSendFinishEvent_ && shouldSendFinishEvent_->Value();
}

// Unlike the getter, this needs the stored value to exist; it may be called only once Subscribe
// has created it.
void HaldenGameEventsRouter::SetShouldSendFinishEvent(bool value) {
    shouldSendFinishEvent_->SetValue(value);
}

void HaldenGameEventsRouter::Subscribe() {
    try {
        // Comes first because the level and pause handlers below write to this value. It holds a
        // raw pointer to the preferences, which the router's own shared_ptr keeps alive; that
        // member is declared earlier and so destroyed later.
        shouldSendFinishEvent_.emplace(preferences_.get(), "send_finish_event", nullptr, false);
    } catch (const corvane::sound::StoredValueError&) {
        // An unreadable flag only loses one deferred report; start over from "False".
        preferences_->SetString(kSendFinishKey, HaldenBoolText(false));
        // The failed emplace left the optional empty, so the value is built again over the
        // repaired text. A second failure is not caught and leaves Subscribe before any handler is
        // registered.
        shouldSendFinishEvent_.emplace(preferences_.get(), "send_finish_event", nullptr, false);
    }
    SubscribeToLevels();
    SubscribeToAds();
    subscriptions_.push_back(pauseTracker_->ApplicationPaused.Subscribe(
        [this](bool paused) { OnApplicationPause(paused); }));
    // The awaiter may keep the action queued past this router's end: it checks the token.
    auto alive = std::make_shared<bool>(true);
    // Ties the token to the subscription list: clearing the list runs this action and also drops
    // the owning reference, so a queued action finds the token false or gone and does not touch
    // the router.
    subscriptions_.emplace_back([alive] { *alive = false; });
    // Registered last, so the flag is ready even if the action is run at once.
    gameStarted_->ExecuteAfterGameStarted([this, weak = std::weak_ptr<bool>(alive)] {
        if (auto token = weak.lock(); token && *token)
            SendDeferredFinish();
    });
}

void HaldenGameEventsRouter::Unsubscribe() {
    // Also ends the token of the queued deferred report, not just the signal and pause handlers.
    subscriptions_.clear();
}

void HaldenGameEventsRouter::SubscribeToLevels() {
    subscriptions_.push_back(signals_->Subscribe<lb::SendLevelStartedAnalytics>(
        [this](const lb::SendLevelStartedAnalytics&) {
            TrackGameEvent("level_start", LevelContext().Values());
        }));
    // Progress has just two values: 100 for a completed level and 0 for a failed one.
    subscriptions_.push_back(signals_->Subscribe<lb::SendLevelCompletedAnalytics>(
        [this](const lb::SendLevelCompletedAnalytics&) { SendLevelFinish("Win", 100); }));
    subscriptions_.push_back(signals_->Subscribe<lb::SendLevelFailedAnalytics>(
        [this](const lb::SendLevelFailedAnalytics&) { SendLevelFinish("Fail", 0); }));
}

void HaldenGameEventsRouter::SubscribeToAds() {
    // The three local helpers are copied into the handlers by [=], because they go out of scope
    // when this method returns. The copies still hold this, so the handlers must not outlive the
    // router.
    auto available = [this](ads::AdFormat format, const std::string& placement, bool isAvailable) {
        TrackGameEvent("video_ads_available", AdParameters(HaldenAdType(format), placement,
                                                           HaldenAvailability(isAvailable))
                                                  .Values());
    };
    auto started = [this](ads::AdFormat format, const std::string& placement) {
        TrackGameEvent("video_ads_started",
                       AdParameters(HaldenAdType(format), placement, "start").Values());
    };
    auto watched = [this](ads::AdFormat format, const std::string& placement,
                          ads::AdWatchResult result) {
        Parameters parameters =
            AdParameters(HaldenAdType(format), placement, HaldenWatchResult(result));
        // Only the watch event adds the level context to the ad parameters; the availability and
        // start events carry the ad parameters alone.
        TrackGameEvent("video_ads_watch", parameters.AddAll(LevelContext()).Values());
    };
    subscriptions_.push_back(
        signals_->Subscribe<ads::RewardedAdRequested>([=](const ads::RewardedAdRequested& s) {
            available(ads::AdFormat::Rewarded, s.placement, s.isAdAvailable);
        }));
    subscriptions_.push_back(signals_->Subscribe<ads::InterstitialAdRequested>(
        [=](const ads::InterstitialAdRequested& s) {
            available(ads::AdFormat::Interstitial, s.placement, s.isAdAvailable);
        }));
    subscriptions_.push_back(signals_->Subscribe<ads::RewardedAdStarted>(
        [=](const ads::RewardedAdStarted& s) { started(ads::AdFormat::Rewarded, s.placement); }));
    subscriptions_.push_back(
        signals_->Subscribe<ads::InterstitialAdStarted>([=](const ads::InterstitialAdStarted& s) {
            started(ads::AdFormat::Interstitial, s.placement);
        }));
    subscriptions_.push_back(
        signals_->Subscribe<ads::RewardedAdWatched>([=](const ads::RewardedAdWatched& s) {
            watched(ads::AdFormat::Rewarded, s.placement, s.result);
        }));
    subscriptions_.push_back(
        signals_->Subscribe<ads::InterstitialAdWatched>([=](const ads::InterstitialAdWatched& s) {
            watched(ads::AdFormat::Interstitial, s.placement, s.result);
        }));
}

void HaldenGameEventsRouter::OnApplicationPause(bool paused) {
    const lb::LevelState state = levelState_->CurrentState();
    engine::Log::Info(std::string("Check send level finish: IsPaused: ") + HaldenBoolText(paused) +
                      " State: " + lb::ToString(state));
    // Coming back from the pause does not clear the flag. If the player resumes and ends the
    // level, SendLevelFinish clears it; if the process ends first, it stays set for the next run.
    if (paused && HaldenIsRunning(state)) {
        engine::Log::Info("Should send level finish in next session");
        SetShouldSendFinishEvent(true);
    }
}

void HaldenGameEventsRouter::SendDeferredFinish() {
    const bool pending = ShouldSendFinishEvent();
    engine::Log::Info(std::string("Should send level finish: ") + HaldenBoolText(pending));
    // SendLevelFinish reads the level that is current in this run and clears the flag, so the
    // interrupted level is reported once. Without a start stamp its time is sent as 0.
    if (pending)
        SendLevelFinish("Fail", 0);
}

void HaldenGameEventsRouter::SendLevelFinish(const std::string& result, int progress) {
    // May be null, in which case the event is still sent, with a time of 0.
    std::shared_ptr<lb::Level> level = levels_->CurrentLevel();
    Parameters parameters = LevelContext();
    parameters.Add("result", result)
        .Add("time", level ? HaldenSecondsPart(*level) : 0)
        .Add("progress", progress)
        .Add("continue", 0);
    TrackGameEvent("level_finish", parameters.Values());
    // Cleared for each finish, deferred or not, so that a level paused and then played to its end
    // is not reported again as failed in the next run. It follows the tracking call, so the flag
    // is not dropped before the report has been handed over.
    SetShouldSendFinishEvent(false);
}

Parameters HaldenGameEventsRouter::LevelContext() const {
    std::shared_ptr<lb::Level> level = levels_->CurrentLevel();
    // Without a level or its config the event keeps all its parameters, with an empty name and
    // level_random false.
    const bool hasConfig = level && level->Config;
    Parameters parameters;
    parameters.Add("level_number", levels_->CurrentLevelNumber())
        .Add("level_name", hasConfig ? level->Config->LevelId : std::string())
        .Add("level_count", attempts_->OverallStartedLevels())
        .Add("level_diff", "Default")
        .Add("level_random",
             hasConfig && level->Config->Order.Type == configs::LevelOrderType::Randomized)
        .Add("level_type", "Normal")
        .Add("game_mode", "Normal");
    return parameters;
}

// The placement is lower-cased here, so callers pass it as the signal delivers it. The connection
// state is the one at the time of the event, not at the time of the ad request.
Parameters HaldenGameEventsRouter::AdParameters(const char* adType, const std::string& placement,
                                                const std::string& result) const {
    Parameters parameters;
    parameters.Add("ad_type", adType)
        .Add("placement", HaldenLowerCase(placement))
        .Add("result", result)
        .Add("connection", reachability_->IsReachable());
    return parameters;
}

}  // namespace game::bowhold
