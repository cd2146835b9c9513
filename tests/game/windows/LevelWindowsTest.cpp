/*
 * Runs the whole program through its host and checks which windows open, what they show, and that
 * closing them fires each level signal once. `BootToHome` waits for the home window and then
 * attaches counters to the bus of the current container. From there the tests call windows
 * directly or click named controls, and step the host until the next window or signal appears. The
 * path they follow is home window, battle with the HUD, result window and home again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Text.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "framework/corvane/ui/WindowCommands.h"
#include "game/LevelWindows.h"
#include "game/ProgramTest.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/windows/GameWindow.h"
#include "game/levelbased/windows/HomeWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace {

using namespace game::levelbased;

/// The real program with a count of the level signals the windows fire.
class LevelWindowsTest : public gametest::ProgramTest {
protected:
    /// Boots (again) and runs until the home window has been open for `settle` frames.
    void BootToHome(int settle = 20) {
        // Dropped before the host runs on, so that no counter from an earlier boot is left to fire
        // during the next one.
        subscriptions_.clear();
        ASSERT_TRUE(host_->RunUntil(
            [&] {
                // The container may be null or not yet built in the first frames, so both are
                // tested before `Builder()` resolves anything from it.
                engine::Container* c = host_->AppContainer();
                return c != nullptr && c->IsBuilt() && Builder().FindWindow<HomeWindow>();
            },
            900));
        // Counting begins only once the home window is found, so signals fired while booting are
        // left out.
        Count<SwitchingToGame>(seen.toGame);
        Count<SwitchingToHome>(seen.toHome);
        Count<game::bowhold::PreviewEnded>(seen.battles);
        Count<LevelCompleted>(seen.completed);
        Count<LevelFailed>(seen.failed);
        Count<ILevelEnded>(seen.ended);
        Frames(settle);
    }
    // Resolved on each call instead of being kept, so it comes from the container the host has
    // now. It needs a built container, as `Bus` does.
    corvane::ui::UiBuilder& Builder() {
        return *host_->AppContainer()->Resolve<corvane::ui::UiBuilder>();
    }
    engine::SignalBus& Bus() { return *host_->AppContainer()->Resolve<engine::SignalBus>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            host_->Step(1.0 / 60.0);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Seconds become a whole number of steps at 60 a second: 30 gives a limit of 1800.
        return host_->RunUntil(done, static_cast<int>(seconds * 60));
    }
    // The handler keeps a reference to `counter`, which must outlive the subscription. The
    // counters are members of `seen`, declared before `subscriptions_` and therefore destroyed
    // after it.
    template <typename S>
    void Count(int& counter) {
        counter = 0;
        subscriptions_.push_back(Bus().Subscribe<S>([&counter](const S&) { ++counter; }));
    }

public:
    /// Level signals seen since the last `BootToHome`.
    struct Seen {
        int toGame = 0;
        int toHome = 0;
        // Counts `PreviewEnded`, which the tests take as the sign that the level has started.
        int battles = 0;
        int completed = 0;
        int failed = 0;
        // Counts the interface `ILevelEnded`, so either result raises it, next to its own counter,
        // when fired with its interfaces.
        int ended = 0;
    };
    Seen seen;

private:
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(LevelWindowsTest, ClosingTheHomeWindowByAnyMeansStartsTheLevelOnce) {
    const struct {
        const char* means;
        std::function<void(std::shared_ptr<corvane::ui::UiBuilder>, HomeWindow&)> close;
    } cases[] = {
        {"Close()", [](auto, HomeWindow& w) { w.Close(); }},
        {"the close step",
         [](std::shared_ptr<corvane::ui::UiBuilder> builder, HomeWindow&) {
             static_cast<void>(corvane::ui::CloseWindowCommand<HomeWindow>(builder).Execute());
         }},
        {"the Play button",
         [](auto, HomeWindow&) { ASSERT_TRUE(gametest::ClickControl("PlayButton")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.means);
        // Each case needs a fresh program, because the one before it has played on into battle.
        Reboot();
        BootToHome();
        HomeWindow* home = Builder().FindWindow<HomeWindow>();
        ASSERT_NE(home, nullptr);
        c.close(host_->AppContainer()->Resolve<corvane::ui::UiBuilder>(), *home);
        EXPECT_EQ(seen.toGame, 1);
        EXPECT_EQ(Builder().FindWindow<HomeWindow>(), nullptr) << "forgotten as it closes";
        // The builder has let go of the window, but the pointer is used once more while it closes.
        // The click's result is not checked, since the count must stay at 1 whether or not the
        // button is still found.
        home->Close();
        gametest::ClickControl("PlayButton");
        EXPECT_EQ(seen.toGame, 1) << "a closing window does not start the level again";
        ASSERT_TRUE(RunUntil([&] { return seen.battles == 1; }, 30)) << "the level started";
        EXPECT_NE(Builder().FindWindow<GameWindow>(), nullptr) << "the HUD is up in battle";
    }
}

TEST_F(LevelWindowsTest, AResultWindowPressedTwiceEndsTheLevelOnceAndGoesHome) {
    const struct {
        const char* button;
        std::function<void(engine::SignalBus&)> end;
        std::function<ResultWindow*(corvane::ui::UiBuilder&)> window;
        std::function<void(ResultWindow&)> act;
        // A pointer to a member of `Seen`: each row names the counter its window must raise, read
        // below as `seen.*c.result`.
        int Seen::*result;
    } cases[] = {
        {"NextButton", [](engine::SignalBus& b) { b.FireWithInterfaces(LevelCompleting{}); },
         [](corvane::ui::UiBuilder& b) -> ResultWindow* {
             // Returned as the common base so that both rows fit one table. `act` casts back to
             // the type named here, so the two must agree within a row.
             return b.FindWindow<LevelCompletedWindow>();
         },
         [](ResultWindow& w) { static_cast<LevelCompletedWindow&>(w).Next(); }, &Seen::completed},
        {"RestartButton", [](engine::SignalBus& b) { b.FireWithInterfaces(LevelFailing{}); },
         [](corvane::ui::UiBuilder& b) -> ResultWindow* {
             return b.FindWindow<LevelFailedWindow>();
         },
         [](ResultWindow& w) { static_cast<LevelFailedWindow&>(w).Restart(); }, &Seen::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Reboot();
        BootToHome();
        ASSERT_TRUE(gametest::ClickControl("PlayButton"));
        ASSERT_TRUE(RunUntil([&] { return seen.battles == 1; }, 30));
        // Ends the level by signal instead of playing it out. `LevelCompleting` and `LevelFailing`
        // are not counted themselves; the counters watch `LevelCompleted` and `LevelFailed`.
        c.end(Bus());
        EXPECT_EQ(Builder().FindWindow<GameWindow>(), nullptr) << "the HUD closes as it ends";
        ASSERT_TRUE(RunUntil([&] { return c.window(Builder()) != nullptr; }, 30));
        ResultWindow* window = c.window(Builder());
        // Gives the window twenty more frames after it is first found, the same settling time
        // `BootToHome` gives the home window.
        Frames(20);
        ASSERT_TRUE(gametest::ClickControl(c.button));
        gametest::ClickControl(c.button);  // still on screen while it fades out
        c.act(*window);
        EXPECT_EQ(seen.*c.result, 1);
        EXPECT_EQ(seen.ended, 1) << "fired with interfaces, once";
        // Rules out the other result as well: a stray `LevelFailed` beside the `LevelCompleted`
        // would make the sum 2.
        EXPECT_EQ(seen.completed + seen.failed, 1);
        ASSERT_TRUE(RunUntil([&] { return Builder().FindWindow<HomeWindow>(); }, 30))
            << "home again";
        EXPECT_EQ(seen.toHome, 1);
    }
}

TEST_F(LevelWindowsTest, TheHomeWindowShowsTheLevelAndItsPlaceInTheGroup) {
    BootToHome();
    HomeWindow* home = Builder().FindWindow<HomeWindow>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->gameProgressBar.Get(), nullptr);
    // Gathers the text of every label under the window, wherever it sits. Whole texts are
    // compared, so "Level 1" does not pass for the group number "1".
    std::vector<std::string> labels;
    for (engine::Text* text : home->GetGameObject().GetComponentsInChildren<engine::Text>())
        labels.push_back(text->GetText());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Level 1"), labels.end());
    for (const char* number : {"1", "2", "3", "4", "5"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), number), labels.end()) << number;
}

}  // namespace
