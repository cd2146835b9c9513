/*
 * Runs the whole program in a battle and checks what becomes of a failed level when a revive can
 * be offered. `BattleAtLevel` brings the battle to running play, `Fail` raises `ProcessFail` and
 * waits for an outcome, and the tests then answer the window. `failings` counts the `LevelFailing`
 * signals, so zero means that the failure is held or cancelled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/SignalBus.h"
#include "game/ProgramTest.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/revive/ReviveController.h"
#include "game/levelbased/revive/ReviveWindow.h"
#include "game/levelbased/windows/ChooseBoosterWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace {

using namespace game::levelbased;

/// The real program in a battle of a chosen level, failing through `ProcessFail`.
class ReviveProgramTest : public gametest::ProgramTest {
protected:
    void BattleAtLevel(int level) {
        ASSERT_TRUE(WaitForButton("PlayButton", 1200));
        // Any level but the first is set on the provider, then the program is quit and rebooted so
        // that it starts from there.
        if (level != 1) {
            Get<ILevelProvider>()->MoveTo(level);
            PressEscape();
            ASSERT_TRUE(Click("QuitButton"));
            Reboot();
            ASSERT_TRUE(WaitForButton("PlayButton", 1200));
        }
        // Subscribed after the possible reboot, so the bus is the one of the program that plays
        // the battle.
        failings_ = Get<engine::SignalBus>()->Subscribe<LevelFailing>(
            [this](const LevelFailing&) { ++failings; });
        ASSERT_TRUE(Click("PlayButton"));
        ASSERT_TRUE(host_->RunUntil(
            [&] {
                // The booster window can stand in the way of the start, so the wait closes it
                // whenever it is open and goes on until play time really runs.
                if (auto* choose = OpenWindow<ChooseBoosterWindow>())
                    choose->Close();
                return !PlayTime().IsPaused() && PlayTime().Time() > 0.5f;
            },
            3000));
    }
    ITimeCounter& PlayTime() { return Get<ITimeCounterController>()->GamePlayTimeCounter(); }
    void Fail() {
        Get<engine::SignalBus>()->Fire(ProcessFail{});
        // Ends on either outcome and leaves the verdict to the test. `failings` must still be 0
        // before the call, or the wait is over at once.
        host_->RunUntil([&] { return OpenWindow<ReviveWindow>() != nullptr || failings > 0; }, 120);
    }

    int failings = 0;

private:
    // Held by the fixture so that the listener lasts for the whole test.
    engine::Subscription failings_;
};

TEST_F(ReviveProgramTest, ATutorialLevelFailsAtOnce) {
    BattleAtLevel(1);
    Fail();
    EXPECT_EQ(OpenWindow<ReviveWindow>(), nullptr);
    EXPECT_EQ(failings, 1);
}

TEST_F(ReviveProgramTest, RefusingTheOfferFailsTheLevelAsWithoutIt) {
    BattleAtLevel(5);
    Fail();
    ReviveWindow* window = OpenWindow<ReviveWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(failings, 0) << "held while the offer stands";
    EXPECT_TRUE(PlayTime().IsPaused());
    window->Refuse();
    ASSERT_TRUE(host_->RunUntil([&] { return OpenWindow<LevelFailedWindow>() != nullptr; }, 600));
    EXPECT_EQ(failings, 1);
    EXPECT_EQ(Get<ReviveController>()->revivingUsed, 0) << "the failure ended the attempt";
}

TEST_F(ReviveProgramTest, ARevivePlaysOnAndTheNextFailOfTheAttemptIsFinal) {
    BattleAtLevel(5);
    Fail();
    ReviveWindow* window = OpenWindow<ReviveWindow>();
    ASSERT_NE(window, nullptr);
    window->Options()->OnSuccess();  // as a watched ad answers
    window->Close();
    // Thirty frames are half a second, time enough for a failure that was only delayed to show up.
    for (int frame = 0; frame < 30; ++frame)
        host_->Step(1.0 / 60.0);
    EXPECT_EQ(failings, 0) << "the failure was cancelled";
    EXPECT_FALSE(PlayTime().IsPaused());
    EXPECT_EQ(Get<ReviveController>()->revivingUsed, 1);

    Fail();
    EXPECT_EQ(OpenWindow<ReviveWindow>(), nullptr) << "one revive per attempt";
    EXPECT_EQ(failings, 1);
}

}  // namespace
