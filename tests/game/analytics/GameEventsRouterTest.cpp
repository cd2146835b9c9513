/*
 * Fires level, booster and advertising signals on a bus and compares the text that reaches the log
 * with the expected analytics events. The container links the real router, the analytics facade
 * and a debug platform that writes events to the log, while small stubs supply a fixed level
 * number and fixed times. Signals are declared first, Build then starts the router, and the tests
 * fire on the same bus and read the result through Sent().
 */
#include "game/bowhold/analytics/GameEventsRouter.h"

#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "framework/corvane/advertising/AdSignals.h"
#include "framework/corvane/analytics/Analytics.h"
#include "framework/corvane/analytics/DebugLogAnalyticsPlatform.h"
#include "game/bowhold/battleboosters/BoosterSignals.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

namespace lb = game::levelbased;

// A level number without a level object: CurrentLevel() is null, so the events under test must get
// by with the number 7 alone.
class RouterTestLevels : public lb::ILevelProvider {
public:
    int CurrentLevelNumber() const override { return 7; }
    std::shared_ptr<lb::Level> CurrentLevel() const override { return nullptr; }
    void MoveToNext() override {}
    void MoveTo(int) override {}
    std::shared_ptr<lb::Level> GetLevelByNumber(int) override { return nullptr; }
};

class RouterTestCounter : public lb::ITimeCounter {
public:
    explicit RouterTestCounter(float time) : time_(time) {}
    float Time() const override { return time_; }
    bool IsPaused() const override { return false; }
    void Init() override {}
    void Pause() override {}
    void Resume() override {}
    void Advance(float) override {}

private:
    float time_;
};

// The two times differ so that a swap of playTime (75.5) and totalTime (120.25) would show in the
// expected text. Both are exact binary fractions, so they print without rounding noise.
class RouterTestTimers : public lb::ITimeCounterController {
public:
    lb::ITimeCounter& GamePlayTimeCounter() override { return play_; }
    lb::ITimeCounter& TotalTimeCounter() override { return total_; }

private:
    RouterTestCounter play_{75.5f};
    RouterTestCounter total_{120.25f};
};

struct GameEventsRouterFixture : ::testing::Test {
    GameEventsRouterFixture() {
        c.Bind<engine::SignalBus>().AsSingle();
        c.Bind<lb::ILevelProvider>().To<RouterTestLevels>().AsSingle();
        c.Bind<lb::ITimeCounterController>().To<RouterTestTimers>().AsSingle();
        c.BindInterfacesTo<corvane::analytics::DebugLogAnalyticsPlatform>().AsSingle();
        c.BindInterfacesTo<corvane::analytics::Analytics>().AsSingle();
        c.BindInterfacesTo<game::bowhold::GameEventsRouter>().AsSingle();
        auto bus = c.Resolve<engine::SignalBus>();
        bus->DeclareSignal<lb::SendLevelStartedAnalytics>();
        bus->DeclareSignal<lb::SendLevelCompletedAnalytics>();
        bus->DeclareSignal<lb::SendLevelFailedAnalytics>();
        bus->DeclareSignal<game::bowhold::BoosterUsed>();
        bus->DeclareSignal<corvane::advertising::InterstitialAdWatched>();
        bus->DeclareSignal<corvane::advertising::RewardedAdWatched>();
        // Nothing here resolves the router, so its subscriptions have to come from Build, after
        // the signals have been declared.
        c.Build();
    }

    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        // The whole log is taken without a filter, so a message from any other source would also
        // make a comparison fail.
        for (const auto& entry : log.Sink().Entries())
            out.push_back(engine::StripColourTags(entry.message));
        return out;
    }

    // Declared before the container, so it is destroyed after it and still captures what the
    // teardown logs.
    engine::ScopedLogCapture log;
    engine::Container c;
};

TEST_F(GameEventsRouterFixture, ReportsTheLevelsAndBoostersOfAWonAndALostLevel) {
    auto bus = c.Resolve<engine::SignalBus>();
    bus->Fire<lb::SendLevelStartedAnalytics>();
    bus->Fire(game::bowhold::BoosterUsed{game::configs::BoosterType::Melee});
    bus->Fire<lb::SendLevelCompletedAnalytics>();
    // No new level start is needed between the win and the loss: each signal becomes an event by
    // itself, with the same level and times.
    bus->Fire<lb::SendLevelFailedAnalytics>();
    const std::string booster = game::configs::BoosterTypeText(game::configs::BoosterType::Melee);
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{
                  "Debug Analytics: LevelStarted: 'level' = 7)",
                  "Debug Analytics: BoosterUsed: 'boosterName' = '" + booster + "'",
                  "Debug Analytics: LevelEnded: ('level' = '7','result' = 'win','playTime' "
                  "= '75.5','totalTime' = '120.25')",
                  "Debug Analytics: LevelEnded: ('level' = '7','result' = 'loose','playTime' "
                  "= '75.5','totalTime' = '120.25')",
              }));
}

TEST_F(GameEventsRouterFixture, ReportsEveryWatchedAdWithItsLevelPlacementAndResult) {
    namespace ads = corvane::advertising;
    auto bus = c.Resolve<engine::SignalBus>();
    // All seven results are expected to go out, including those where no ad was shown, and the
    // event carries the enumerator's name unchanged.
    const std::vector<std::pair<ads::AdWatchResult, std::string>> results = {
        {ads::AdWatchResult::Watched, "Watched"},
        {ads::AdWatchResult::Closed, "Closed"},
        {ads::AdWatchResult::NotAvailable, "NotAvailable"},
        {ads::AdWatchResult::Disabled, "Disabled"},
        {ads::AdWatchResult::NotTimeForAd, "NotTimeForAd"},
        {ads::AdWatchResult::OnCooldown, "OnCooldown"},
        {ads::AdWatchResult::Clicked, "Clicked"},
    };
    for (const auto& [result, name] : results) {
        SCOPED_TRACE(name);
        // The fixture lives through the loop, so the previous result's two lines must go before
        // the next pair is compared.
        log.Sink().Clear();
        bus->Fire(ads::InterstitialAdWatched{"LevelEnd", result});
        bus->Fire(ads::RewardedAdWatched{"Revive", result});
        EXPECT_EQ(Sent(), (std::vector<std::string>{
                              "Debug Analytics: ShowAdInt: ('level' = '7','placement' = "
                              "'LevelEnd','result' = '" +
                                  name + "')",
                              "Debug Analytics: ShowAdRw: ('level' = '7','placement' = "
                              "'Revive','result' = '" +
                                  name + "')",
                          }));
    }
}

TEST_F(GameEventsRouterFixture, StopsReportingOnceDisposed) {
    c.Dispose();
    // The bus can still be resolved and fired on after Dispose; it is the router that must no
    // longer react.
    c.Resolve<engine::SignalBus>()->Fire<lb::SendLevelStartedAnalytics>();
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
