/*
 * Fires level signals on a real bus and checks what the level services make of them: the tracked
 * state, the play clock, the attempt counters and the stamps on a level's completion data. The
 * fixture builds a fresh container for each test, which then resolves the service it needs and
 * fires signals in a chosen order. Engine time moves when a test calls Step; the tracking test
 * compares against the real clock instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "game/levelbased/levels/TrackingCommands.h"
#include "game/levels/LevelsFixture.h"

namespace levelstest {
namespace {

using lb::LevelState;
using namespace std::chrono_literals;

// Wraps the signal type in a plain function, so that signals of different types can sit in one
// table. The signal is made anew at every call, with default contents.
template <typename S>
std::function<void(engine::SignalBus&)> Firing() {
    return [](engine::SignalBus& bus) { bus.FireWithInterfaces(S{}); };
}

class LevelStateTest : public LevelsTest {
protected:
    LevelStateTest() {
        // Has to come first: the bus and its declared signals do not exist until Build() has run.
        Build();
        changes_ = Get<lb::ILevelStateProvider>()->LevelStateChanged.Subscribe(
            [this](LevelState from, LevelState to) { changes.emplace_back(from, to); });
    }
    lb::LevelStateTracker& Tracker() { return *Get<lb::LevelStateTracker>(); }

    // Every (from, to) pair announced since the last clear. It is declared before changes_, so the
    // subscription that writes into it is destroyed first.
    std::vector<std::pair<LevelState, LevelState>> changes;

private:
    engine::Subscription changes_;
};

TEST_F(LevelStateTest, EachLevelSignalSetsItsStateWhateverCameBefore) {
    struct Case {
        const char* signal;
        std::function<void(engine::SignalBus&)> fire;
        LevelState state;
    };
    const Case cases[] = {
        {"PrepareLevel", Firing<lb::PrepareLevel>(), LevelState::Preparing},
        {"LevelReadyToStart", Firing<lb::LevelReadyToStart>(), LevelState::Prepared},
        {"LevelStarted", Firing<lb::LevelStarted>(), LevelState::Started},
        {"LevelCompleting", Firing<lb::LevelCompleting>(), LevelState::Completing},
        {"LevelFailing", Firing<lb::LevelFailing>(), LevelState::Failing},
        {"LevelCompleted", Firing<lb::LevelCompleted>(), LevelState::Completed},
        {"LevelFailed", Firing<lb::LevelFailed>(), LevelState::Failed},
    };
    // A tracker that has heard no signal stands at None, which is also the first expected previous
    // state.
    EXPECT_EQ(Tracker().CurrentState(), LevelState::None);
    LevelState before = LevelState::None;
    // Backwards, so that no signal follows the one it follows in play.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        // Cleared on each turn, so the comparison below demands exactly one event per signal. The
        // first turn expects None to Failed, the second Failed to Completed.
        changes.clear();
        it->fire(*bus);
        EXPECT_EQ(Tracker().CurrentState(), it->state) << it->signal;
        EXPECT_EQ(Tracker().PreviousState(), before) << it->signal;
        EXPECT_EQ(changes, (std::vector{std::pair{before, it->state}})) << it->signal;
        before = it->state;
    }
    EXPECT_TRUE(lb::IsEnding(LevelState::Failing) && lb::IsEnding(LevelState::Completing));
    EXPECT_TRUE(lb::IsEnded(LevelState::Failed) && lb::IsEnded(LevelState::Completed));
    // Ending and ended do not overlap: a level whose result is still being played out is not ended
    // yet, and one with its result is no longer ending.
    EXPECT_FALSE(lb::IsEnding(LevelState::Completed) || lb::IsEnded(LevelState::Completing));
}

TEST_F(LevelStateTest, ARepeatedSignalMovesThePreviousStateWithoutAnEvent) {
    Fire(lb::PrepareLevel{});
    Fire(lb::LevelStarted{});
    // Drops the two events of the way here, None to Preparing and Preparing to Started.
    changes.clear();
    Fire(lb::LevelStarted{});
    EXPECT_EQ(Tracker().CurrentState(), LevelState::Started);
    // The repeat shifts the current state into the previous one, so both now read Started and the
    // earlier Preparing is lost. Code that asks where the level came from must allow for this.
    EXPECT_EQ(Tracker().PreviousState(), LevelState::Started);
    EXPECT_TRUE(changes.empty());
    // A restart goes from Started straight back to Preparing.
    Fire(lb::PrepareLevel{});
    EXPECT_EQ(changes, (std::vector{std::pair{LevelState::Started, LevelState::Preparing}}));
}

TEST_F(LevelStateTest, PlayTimeIsRealTimeFromTheStartAndStopsWhenTheLevelEnds) {
    auto& counters = *Get<lb::ITimeCounterController>();
    lb::ITimeCounter& play = counters.GamePlayTimeCounter();
    lb::ITimeCounter& total = counters.TotalTimeCounter();
    // The fixture binds ITimeCounter as transient, so each role gets its own counter. With a
    // shared one, starting a level would also reset the total.
    ASSERT_NE(&play, &total) << "two separate counters";
    // These 0.2 s pass before the level starts, so they belong to the total but must not show in
    // the play time.
    Step(10);
    Fire(lb::LevelStarted{});
    EXPECT_FLOAT_EQ(play.Time(), 0.0f);
    engine.GetTime().timeScale = 0.0f;  // the game clock stands still; real time does not
    // 25 frames of 0.02 s give the 0.5 s expected next, although the time scale is zero.
    Step(25);
    EXPECT_NEAR(play.Time(), 0.5f, 1e-4f);
    Fire(lb::LevelFailing{});  // reaches ILevelEnding
    EXPECT_TRUE(play.IsPaused());
    Step(10);
    EXPECT_NEAR(play.Time(), 0.5f, 1e-4f);
    play.Resume();  // what a revive does
    Step(5);
    EXPECT_NEAR(play.Time(), 0.6f, 1e-4f);
    // The counter is running again after the resume, so this signal has to stop it a second time:
    // 0.5 s plus the 5 resumed frames stays at 0.6 s.
    Fire(lb::ProcessFail{});
    Step(5);
    EXPECT_NEAR(play.Time(), 0.6f, 1e-4f);
    // A new start both resets the play time and lifts the pause left by the failure.
    Fire(lb::LevelStarted{});
    EXPECT_FLOAT_EQ(play.Time(), 0.0f);
    EXPECT_FALSE(play.IsPaused());
    // The total ran through every step, paused play or not: 10 + 25 + 10 + 5 + 5 = 55 frames of
    // 0.02 s make 1.1 s.
    EXPECT_NEAR(total.Time(), 1.1f, 1e-4f);
    EXPECT_FALSE(total.IsPaused());
}

TEST_F(LevelStateTest, AttemptsCountTriesUntilAWonLevelIsLeft) {
    auto attempts = Get<lb::AttemptProvider>();
    attempts->PrepareInitial();
    EXPECT_EQ(attempts->Serialize()->Attempt, 0);
    std::vector<int> during;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Fire(lb::SwitchingToGame{});
        // Read between the switch and the start, which shows that the number is already raised
        // when the game is entered.
        during.push_back(attempts->CurrentAttempt());
        Fire(lb::LevelStarted{});
        if (attempt < 2) {
            Fire(lb::LevelFailing{});
            Fire(lb::LevelFailed{});
        } else {
            // The third try is won, but LevelCompleted is held back until after the loop, so the
            // count can be seen while the level is not yet left.
            Fire(lb::LevelCompleting{});
        }
    }
    EXPECT_EQ(during, (std::vector{1, 2, 3}));
    EXPECT_EQ(attempts->CurrentAttempt(), 3) << "the result window is still open";
    Fire(lb::LevelCompleted{});
    // LevelCompleted clears the attempt number, while the overall count of started levels stays.
    EXPECT_EQ(attempts->CurrentAttempt(), 0);
    EXPECT_EQ(attempts->OverallStartedLevels(), 3);
    // Counted over the whole test, three tries and one completion, so an extra request from any
    // signal fired above would show here.
    EXPECT_EQ(scheduler->requests, 4);
    std::shared_ptr<const lb::LastAttemptSave> saved = attempts->Serialize();
    EXPECT_EQ(saved->OverallStartedLevels, 3);
    EXPECT_EQ(saved->Attempt, 0);

    lb::LastAttemptSave loaded;
    loaded.OverallStartedLevels = 41;
    loaded.Attempt = 2;
    // Loading replaces both counters. The single switch that follows then takes 2 to 3 and 41 to
    // 42; no LevelStarted is fired, so the switch alone raises both.
    attempts->Deserialize(loaded, {});
    Fire(lb::SwitchingToGame{});
    EXPECT_EQ(attempts->CurrentAttempt(), 3);
    EXPECT_EQ(attempts->OverallStartedLevels(), 42);
}

TEST_F(LevelStateTest, TrackingStampsTheCurrentLevelAndAFailedLevelLastsUntilAsked) {
    Get<lb::LevelProvider>()->PrepareInitial();
    // A reference into the provider's current level, so what the commands write there can be read
    // without fetching the level again.
    lb::LevelCompletionData& data = Get<lb::ILevelProvider>()->CurrentLevel()->CompletionData;
    EXPECT_EQ(data.LevelEndCondition, "Not assigned");
    // Without a start stamp there is nothing to measure from, and the duration is the largest
    // TimeSpan rather than zero.
    EXPECT_EQ(data.GetDuration(), corvane::saves::TimeSpan::max()) << "never started";

    // Taken before the command runs, so the start stamp can be bounded from below without knowing
    // its exact value.
    const auto before = corvane::saves::UtcNow();
    container.Instantiate<lb::TrackLevelStartingCommand>()->Execute().Result();
    EXPECT_GE(data.LevelStartTimeStamp, before);
    container.Instantiate<lb::TrackLevelCompletionCommand>()->Execute().Result();
    EXPECT_TRUE(data.IsLevelCompleted);
    EXPECT_GE(data.LevelEndTimeStamp, data.LevelStartTimeStamp);
    // Completion leaves the end condition alone; the failing command further down is what writes
    // one.
    EXPECT_EQ(data.LevelEndCondition, "Not assigned");

    // Stamps an hour and a minute back: a completed level lasts start to end...
    data.LevelStartTimeStamp = corvane::saves::UtcNow() - 1h;
    data.LevelEndTimeStamp = data.LevelStartTimeStamp + 1min;
    EXPECT_EQ(data.GetDuration(), 1min);
    // ...a failed one up to the moment it is asked, whatever its end stamp.
    container.Instantiate<lb::TrackLevelFailingCommand>()->Execute().Result();
    EXPECT_FALSE(data.IsLevelCompleted);
    EXPECT_EQ(data.LevelEndCondition, "Player was killed");
    // Puts the end stamp back to one minute after the start. A duration taken from it would be 1
    // min, so the check for at least 1 h proves that it is ignored.
    data.LevelEndTimeStamp = data.LevelStartTimeStamp + 1min;
    EXPECT_GE(data.GetDuration(), 1h);
    // The extra minute is room for the time the test itself takes between stamping and asking.
    EXPECT_LT(data.GetDuration(), 1h + 1min);
}

}  // namespace
}  // namespace levelstest
