/*
 * Follows the router's events across simulated runs of the program. HaldenRun builds one run with
 * its own container, while the fixture keeps the preferences and the engine, so a flag stored when
 * a level is paused can be found by the next run. Tests call NewRun(), move the level along with
 * signals, then compare the debug log's lines, which show an event once for each of the two
 * service tags. The stored flag turns a level cut off by a pause into one failed level_finish once
 * the next game has started.
 */
#include "game/bowhold/analytics/HaldenGameEventsRouter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/DebugLogAnalyticsPlatform.h"
#include "framework/corvane/core/NetworkReachability.h"
#include "framework/corvane/core/PauseTracker.h"
#include "game/flow/GameStartedAwaiter.h"
#include "tests/TempFolder.h"
#include "tests/framework/analytics/RecordingPlatform.h"
#include "tests/game/levels/LevelsFixture.h"

namespace {

namespace ads = corvane::advertising;
namespace lb = game::levelbased;
using game::bowhold::HaldenGameEventsRouter;

struct HaldenTestReachability : corvane::core::INetworkReachability {
    bool reachable = true;
    bool IsReachable() const override { return reachable; }
};

/// One run of the program as far as the router sees it: the level model, the facade over the
/// two tagged services and the debug log, the pause tracker and the game-started hook, with
/// the preference store that outlives the run.
struct HaldenRun {
    // The services, scheduler and reachability are built by their member initializers before this
    // body runs, so they are ready to bind. Signals are declared before Build, and the level
    // provider is taken after it.
    HaldenRun(engine::Preferences& preferences,
              std::shared_ptr<game::configs::LevelBasedConfigs> levelConfigs) {
        levelstest::BindLevelModel(
            container, [levelConfigs] { return levelConfigs; }, scheduler);
        // Both services are bound under the same interface as the debug platform, so one event can
        // reach several of them. The cast is needed because the loop variable has the concrete
        // type.
        for (const auto& platform : {main, second})
            container.Bind<corvane::analytics::IAnalyticsPlatform>().FromInstance(
                std::static_pointer_cast<corvane::analytics::IAnalyticsPlatform>(platform));
        container.BindInterfacesTo<corvane::analytics::DebugLogAnalyticsPlatform>().AsSingle();
        container.BindInterfacesTo<corvane::analytics::Analytics>().AsSingle();
        container.BindInterfacesAndSelfTo<corvane::core::PauseTracker>().AsSingle();
        container.BindInterfacesAndSelfTo<game::flow::GameStartedAwaiter>().AsSingle();
        container.Bind<corvane::core::INetworkReachability>().FromInstance(reachability);
        // The router works on the fixture's preferences, so they must outlive the run;
        // StoredFlag() reads the router's writes back through the same object.
        container.Bind<engine::Preferences>().FromInstance(preferences);
        container.BindInterfacesTo<HaldenGameEventsRouter>().AsSingle();
        bus = container.Resolve<engine::SignalBus>();
        lb::DeclareLevelSignals(*bus);
        bus->DeclareSignal<game::flow::GameSceneLoaded>();
        bus->DeclareSignal<ads::RewardedAdRequested>();
        bus->DeclareSignal<ads::InterstitialAdRequested>();
        bus->DeclareSignal<ads::RewardedAdStarted>();
        bus->DeclareSignal<ads::InterstitialAdStarted>();
        bus->DeclareSignal<ads::RewardedAdWatched>();
        bus->DeclareSignal<ads::InterstitialAdWatched>();
        container.Build();
        levels = container.Resolve<lb::LevelProvider>();
    }

    template <typename S>
    void Fire(const S& signal = S{}) {
        bus->FireWithInterfaces(signal);
    }
    /// Level `number` is current and running, as after the start sequence.
    lb::Level& StartLevel(int number) {
        // The move comes first, since the signals that follow concern the current level. The
        // returned reference must not be used after the run is replaced.
        levels->MoveTo(number);
        Fire<lb::SwitchingToGame>();
        Fire<lb::LevelStarted>();
        return *levels->CurrentLevel();
    }

    std::shared_ptr<levelstest::CountingSaveScheduler> scheduler =
        std::make_shared<levelstest::CountingSaveScheduler>();
    std::shared_ptr<analyticstest::RecordingPlatform> main =
        std::make_shared<analyticstest::RecordingPlatform>(std::vector<std::string>{"nimbra"});
    std::shared_ptr<analyticstest::RecordingPlatform> second =
        std::make_shared<analyticstest::RecordingPlatform>(std::vector<std::string>{"orvel"});
    std::shared_ptr<HaldenTestReachability> reachability =
        std::make_shared<HaldenTestReachability>();
    engine::Container container;
    std::shared_ptr<engine::SignalBus> bus;
    std::shared_ptr<lb::LevelProvider> levels;
};

class HaldenRouterTest : public enginetest::ManualEngineTest {
protected:
    HaldenRun& NewRun() {
        // The old run is let go before the new one is built, as both work on the same stored flag.
        // The log is cleared in between, so teardown messages are dropped while those from the new
        // run's start are kept. References from an earlier NewRun() are invalid afterwards.
        if (run)
            run->container.Dispose();
        run.reset();
        log.Sink().Clear();
        run = std::make_unique<HaldenRun>(preferences, levelConfigs);
        return *run;
    }
    /// The debug log's lines of the events sent (each tagged event shows once per tag).
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        const std::string prefix = "Debug Analytics: ";
        for (const auto& entry : log.Sink().Entries()) {
            std::string text = engine::StripColourTags(entry.message);
            // Searching backwards from position 0 can match only at the start. The filter leaves
            // out diagnostic lines, such as those about the pause state, which the tests look up
            // in the sink directly.
            if (text.rfind(prefix, 0) == 0)
                out.push_back(text.substr(prefix.size()));
        }
        return out;
    }
    static std::vector<std::string> Twice(const std::string& line) { return {line, line}; }
    void Pause(bool paused) { engine.App().onPause.Invoke(paused); }
    std::string StoredFlag() const {
        return preferences.GetString(HaldenGameEventsRouter::kSendFinishKey);
    }

    testsupport::TempFolder folder;
    engine::Preferences preferences{folder / "prefs.json"};
    // With these settings level 3 is the ordered level m1 and level 6 is a randomized one; the
    // tests depend on both.
    std::shared_ptr<game::configs::LevelBasedConfigs> levelConfigs = [] {
        auto configs = levelstest::MakeConfigs(2, 3);
        configs->LevelsOrder.CyclingEnabled = true;
        configs->LevelsOrder.RandomEnabled = true;
        return configs;
    }();
    std::unique_ptr<HaldenRun> run;
};

// Builds the seven level parameters without brackets, since level_finish adds more after them and
// video_ads_watch puts its own before them. For (3, "m1", 1, false) the text starts with
// 'level_number' = '3','level_name' = 'm1','level_count' = '1' and has 'level_random' = 'False'.
std::string HaldenContext(int number, const std::string& name, int count, bool random) {
    return "'level_number' = '" + std::to_string(number) + "','level_name' = '" + name +
           "','level_count' = '" + std::to_string(count) +
           "','level_diff' = 'Default','level_random' = '" + (random ? "True" : "False") +
           "','level_type' = 'Normal','game_mode' = 'Normal'";
}

TEST_F(HaldenRouterTest, ReportsTheStartAndFinishOfAWonAndALostLevelToBothServices) {
    struct Case {
        const char* name;
        int level;
        bool won;
        std::string finish;
    };
    const Case cases[] = {
        {"won main level", 3, true, "'result' = 'Win','time' = '15','progress' = '100'"},
        {"lost random level", 6, false, "'result' = 'Fail','time' = '15','progress' = '0'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HaldenRun& r = NewRun();
        lb::Level& level = r.StartLevel(c.level);
        r.Fire<lb::SendLevelStartedAnalytics>();
        // 75 seconds are 1 minute and 15 seconds, and the expected 'time' is 15, the seconds part.
        // The lost case sets no end stamp, so its 15 has to come from the clock when the failure
        // is sent.
        const auto start = corvane::saves::UtcNow() - std::chrono::seconds(75);
        level.CompletionData.LevelStartTimeStamp = start;
        if (c.won) {
            level.CompletionData.LevelEndTimeStamp = start + std::chrono::seconds(75);
            level.CompletionData.IsLevelCompleted = true;
            r.Fire<lb::SendLevelCompletedAnalytics>();
        } else {
            r.Fire<lb::SendLevelFailedAnalytics>();
        }

        // The check ties the table to the level order: the won case has to be an ordered level and
        // the lost one randomized. A new case that mixes these differently would fail here.
        const bool random = level.Config->Order.Type == game::configs::LevelOrderType::Randomized;
        EXPECT_EQ(random, !c.won);
        const std::string context = HaldenContext(c.level, level.Config->LevelId, 1, random);
        std::vector<std::string> expected = Twice("level_start: (" + context + ")");
        for (const auto& line :
             Twice("level_finish: (" + context + "," + c.finish + ",'continue' = '0')"))
            expected.push_back(line);
        EXPECT_EQ(Sent(), expected);
        EXPECT_EQ(r.main->calls, (std::vector<std::string>{"level_start", "level_finish"}));
        EXPECT_EQ(r.second->calls, r.main->calls);
    }
}

TEST_F(HaldenRouterTest, AdEventsNameTheFormatPlacementResultAndConnection) {
    struct Case {
        const char* name;
        std::function<void(HaldenRun&)> fire;
        bool reachable;
        std::string line;
    };
    const std::string context = HaldenContext(3, "m1", 1, false);
    // The placement is expected in lower case, and the result is mapped: an available ad gives
    // 'success' and a missing one 'not_available', while NotAvailable and Closed both end as
    // 'canceled'. The level context is part of video_ads_watch but not of video_ads_available or
    // video_ads_started.
    const Case cases[] = {
        {"rewarded available",
         [](HaldenRun& r) {
             r.Fire(ads::RewardedAdRequested{"Revive", true});
         },
         true,
         "video_ads_available: ('ad_type' = 'rewarded','placement' = 'revive','result' = "
         "'success','connection' = 'True')"},
        {"interstitial missing offline",
         [](HaldenRun& r) {
             r.Fire(ads::InterstitialAdRequested{"GenericInt", false});
         },
         false,
         "video_ads_available: ('ad_type' = 'interstitial','placement' = 'genericint','result' "
         "= 'not_available','connection' = 'False')"},
        {"rewarded started", [](HaldenRun& r) { r.Fire(ads::RewardedAdStarted{"DoubleCoins"}); },
         true,
         "video_ads_started: ('ad_type' = 'rewarded','placement' = 'doublecoins','result' = "
         "'start','connection' = 'True')"},
        {"interstitial started",
         [](HaldenRun& r) { r.Fire(ads::InterstitialAdStarted{"LevelEnd"}); }, true,
         "video_ads_started: ('ad_type' = 'interstitial','placement' = 'levelend','result' = "
         "'start','connection' = 'True')"},
        {"rewarded watched",
         [](HaldenRun& r) {
             r.Fire(ads::RewardedAdWatched{"Revive", ads::AdWatchResult::Watched});
         },
         true,
         "video_ads_watch: ('ad_type' = 'rewarded','placement' = 'revive','result' = "
         "'watched','connection' = 'True'," +
             context + ")"},
        {"interstitial clicked",
         [](HaldenRun& r) {
             r.Fire(ads::InterstitialAdWatched{"LevelEnd", ads::AdWatchResult::Clicked});
         },
         true,
         "video_ads_watch: ('ad_type' = 'interstitial','placement' = 'levelend','result' = "
         "'clicked','connection' = 'True'," +
             context + ")"},
        {"rewarded not available",
         [](HaldenRun& r) {
             r.Fire(ads::RewardedAdWatched{"Revive", ads::AdWatchResult::NotAvailable});
         },
         true,
         "video_ads_watch: ('ad_type' = 'rewarded','placement' = 'revive','result' = "
         "'canceled','connection' = 'True'," +
             context + ")"},
        {"interstitial closed",
         [](HaldenRun& r) {
             r.Fire(ads::InterstitialAdWatched{"LevelEnd", ads::AdWatchResult::Closed});
         },
         true,
         "video_ads_watch: ('ad_type' = 'interstitial','placement' = 'levelend','result' = "
         "'canceled','connection' = 'True'," +
             context + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HaldenRun& r = NewRun();
        r.StartLevel(3);
        r.reachability->reachable = c.reachable;
        // Drops what the start of the level logged, so the comparison sees the ad's lines and
        // nothing else.
        log.Sink().Clear();
        c.fire(r);
        EXPECT_EQ(Sent(), Twice(c.line));
    }
}

TEST_F(HaldenRouterTest, ALevelInterruptedByThePauseIsReportedOnceAsFailedAfterTheNextStart) {
    // LevelStarted makes the level count as running, so the pause stores the flag at once; a
    // process killed in the background gets no later chance.
    NewRun().StartLevel(3);
    Pause(true);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Info,
                                    "Check send level finish: IsPaused: True State: Started"));
    EXPECT_TRUE(
        log.Sink().Contains(engine::LogLevel::Info, "Should send level finish in next session"));
    EXPECT_EQ(StoredFlag(), "True");

    // The process dies in the background; the next run applies the saved level and starts.
    HaldenRun& next = NewRun();
    // The new run gets its level and attempt numbers back but has fired no LevelStarted. The late
    // report describes this restored level: number 3, m1, a level_count of 1 and, with no
    // timestamps set here, a time of 0.
    next.levels->MoveTo(3);
    lb::LastAttemptSave attempts;
    attempts.OverallStartedLevels = 1;
    attempts.Attempt = 1;
    next.container.Resolve<lb::AttemptProvider>()->Deserialize(attempts, corvane::saves::UtcNow());
    EXPECT_TRUE(Sent().empty()) << "nothing is reported before the game has started";
    next.Fire<game::flow::GameSceneLoaded>();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Info, "Should send level finish: True"));
    EXPECT_EQ(Sent(), Twice("level_finish: (" + HaldenContext(3, "m1", 1, false) +
                            ",'result' = 'Fail','time' = '0','progress' = '0','continue' = '0')"));
    // With the flag back to False, a further run has nothing left to report. The two lines in
    // Sent() are still a single event.
    EXPECT_EQ(StoredFlag(), "False");

    next.Fire<game::flow::GameSceneLoaded>();
    EXPECT_EQ(Sent().size(), 2u) << "a later announcement does not report it again";
    NewRun().Fire<game::flow::GameSceneLoaded>();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HaldenRouterTest, ALevelFinishedAfterComingBackReportsOnlyItsOwnResult) {
    HaldenRun& r = NewRun();
    // The game start is announced while the flag is False, so it adds no event. The calls below
    // lack level_start because this test does not fire SendLevelStartedAnalytics.
    r.Fire<game::flow::GameSceneLoaded>();
    r.StartLevel(3);
    Pause(true);
    Pause(false);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Info,
                                    "Check send level finish: IsPaused: False State: Started"));
    r.Fire<lb::LevelCompleting>();
    r.Fire<lb::SendLevelCompletedAnalytics>();
    EXPECT_EQ(r.main->calls, (std::vector<std::string>{"level_finish"}));
    EXPECT_EQ(StoredFlag(), "False");

    // The new run reads the flag the finished level left behind; a True here would add a failure
    // for a level already reported as won.
    NewRun().Fire<game::flow::GameSceneLoaded>();
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Info, "Should send level finish: False"));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HaldenRouterTest, OnlyAPauseDuringARunningLevelIsRemembered) {
    struct Case {
        const char* name;
        std::function<void(HaldenRun&)> reach;
        bool remembered;
    };
    // Each case fires at most one signal into a fresh run, so that signal alone sets the state.
    // Completing and failing still count as running; LevelCompleted and LevelFailed end it.
    const Case cases[] = {
        {"home screen", [](HaldenRun&) {}, false},
        {"prepared", [](HaldenRun& r) { r.Fire(lb::LevelReadyToStart{}); }, false},
        {"started", [](HaldenRun& r) { r.Fire<lb::LevelStarted>(); }, true},
        {"completing", [](HaldenRun& r) { r.Fire(lb::LevelCompleting{}); }, true},
        {"failing", [](HaldenRun& r) { r.Fire(lb::LevelFailing{}); }, true},
        {"completed", [](HaldenRun& r) { r.Fire(lb::LevelCompleted{}); }, false},
        {"failed", [](HaldenRun& r) { r.Fire(lb::LevelFailed{}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before NewRun(): the router writes False when the key is absent, and a value
        // left by the previous case would hide that.
        preferences.DeleteAll();
        HaldenRun& r = NewRun();
        EXPECT_EQ(StoredFlag(), "False") << "created on first use";
        c.reach(r);
        Pause(true);
        EXPECT_EQ(StoredFlag(), c.remembered ? "True" : "False");
        Pause(false);
    }
}

TEST_F(HaldenRouterTest, AnUnreadableStoredFlagStartsOverAsFalse) {
    // Written before the run is built, because the stored text is checked while the run starts.
    // "maybe" is neither "True" nor "False", so it is replaced by "False", and the next pause can
    // store "True" as usual.
    preferences.SetString(HaldenGameEventsRouter::kSendFinishKey, "maybe");
    HaldenRun& r = NewRun();
    EXPECT_EQ(StoredFlag(), "False");
    r.StartLevel(3);
    Pause(true);
    EXPECT_EQ(StoredFlag(), "True");
}

}  // namespace
