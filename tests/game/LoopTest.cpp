#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "RunProgram.h"
#include "app/AutoplayWiring.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/corvane/analytics/AnalyticsFileSetting.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "framework/corvane/wallet/Wallet.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "game/bowhold/autoplay/Autoplay.h"
#include "game/bowhold/autoplay/UiClicker.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/menus/PauseWindow.h"
#include "game/bowhold/menus/SettingsWindow.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/windows/HomeWindow.h"
#include "game/levelbased/windows/ResultWindows.h"

namespace {

/// The real program driven only through its screens: clicks on the windows' buttons (pressed
/// and released through the input system), Esc on the keyboard, and the bot in the battle.
class LoopTest : public gametest::ProgramTest {
protected:
    int LevelNumber() { return Get<game::levelbased::ILevelProvider>()->CurrentLevelNumber(); }
    int Attempt() { return Get<game::levelbased::IAttemptProvider>()->CurrentAttempt(); }
    double Coins() { return Get<corvane::wallet::IWallet>()->GetAmountOf(game::bowhold::Coin{}); }
    /// Boots to the home window.
    bool Home() { return WaitForButton("PlayButton", 1200); }
};

// On the home screen the bot buys what it can afford, archers first, through the upgrade
// buttons, then plays: the coins go down by exactly what was bought, never below zero.
TEST_F(LoopTest, TheBotBuysAffordableUpgradesOnTheHomeScreenBeforePlaying) {
    ASSERT_TRUE(Home());
    const double coinsAtStart = Coins();
    game::bowhold::autoplay::Autoplay& bot = StartBot();
    ASSERT_TRUE(host_->RunUntil(
        [&] {
            const auto& clicks = bot.Clicks();
            return !clicks.empty() && clicks.back() == "PlayButton";
        },
        2000))
        << "the bot never pressed Play";
    const std::vector<std::string> clicks = bot.Clicks();
    StopBot();
    ASSERT_GE(clicks.size(), 2u);
    EXPECT_EQ(clicks.front(), "UnitsUpgradeButton") << "archers come first";
    EXPECT_LT(Coins(), coinsAtStart);
    EXPECT_GE(Coins(), 0.0);
}

// boot → home → Play → the bot wins → Next → home on level 2 → Esc, Quit → boot again: the
// level and the coins were kept; then a level lost (nobody shoots) keeps its number and counts
// the attempt.
TEST_F(LoopTest, TheLoopThroughTheScreensKeepsProgressAcrossAQuitAndALossCountsAnAttempt) {
    ASSERT_TRUE(Home());
    EXPECT_EQ(LevelNumber(), 1);
    const double coinsAtStart = Coins();

    game::bowhold::autoplay::Autoplay& bot = StartBot();
    // This loop follows the level's own coins: no upgrades bought (they have their own test).
    bot.screenButtons = {"NextButton", "RestartButton", "PlayButton"};
    ASSERT_TRUE(host_->RunUntil(
        [&] { return OpenWindow<game::levelbased::LevelCompletedWindow>() != nullptr; }, 20000))
        << "the bot won no level";
    ASSERT_TRUE(host_->RunUntil([&] { return bot.Clicks().size() == 2; }, 600));
    EXPECT_EQ(bot.Clicks(), (std::vector<std::string>{"PlayButton", "NextButton"}));
    StopBot();
    ASSERT_TRUE(Home());
    EXPECT_EQ(LevelNumber(), 2);
    const double coins = Coins();
    EXPECT_GT(coins, coinsAtStart) << "the level's coins reached the wallet";

    PressEscape();
    ASSERT_TRUE(Click("QuitButton"));
    EXPECT_TRUE(host_->Engine().App().quitRequested);
    Reboot();

    ASSERT_TRUE(Home());
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(Coins(), coins);
    const gametest::ProgramRun dump =
        gametest::RunBowhold("save dump " + (folder_.Path() / "save.dat").string());
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    for (const char* record : {"\"LevelSave\"", "\"LastAttemptSave\"", "\"Wallet\""})
        EXPECT_NE(dump.output.find(record), std::string::npos) << record << "\n" << dump.output;

    const int attempt = Attempt();
    ASSERT_TRUE(Click("PlayButton"));
    // Nobody shoots: the enemies reach the castle and bring it down.
    ASSERT_TRUE(Click("RestartButton", 60000)) << "the level was never lost";
    ASSERT_TRUE(Home());
    EXPECT_EQ(LevelNumber(), 2);
    EXPECT_EQ(Attempt(), attempt + 1);
}

// Esc or the HUD's pause button stops the game clock and takes the aim from the pointer;
// Resume or Esc gives back the clock at the speed it ran (also the debug 10x) and the aim.
TEST_F(LoopTest, PauseStopsTheGameClockAndTheAimAndResumeGivesThemBack) {
    struct Case {
        const char* name;
        float timeScale;
        bool byButtons;
    };
    ASSERT_TRUE(Home());
    ASSERT_TRUE(Click("PlayButton"));
    auto input = Get<vexmoor::input::IInputProvider>();
    ASSERT_TRUE(host_->RunUntil([&] { return input->IsEnabled(); }, 1200)) << "no battle";
    engine::Time& time = host_->Engine().GetTime();
    for (const Case& c : {Case{"Esc, then Resume, at normal speed", 1.0f, false},
                          Case{"the pause button, then Esc, at the debug speed", 10.0f, true}}) {
        time.timeScale = c.timeScale;
        if (c.byButtons)
            ASSERT_TRUE(Click("PauseButton")) << c.name;
        else
            PressEscape();
        ASSERT_NE(OpenWindow<game::bowhold::PauseWindow>(), nullptr) << c.name;
        EXPECT_EQ(time.timeScale, 0.0f) << c.name;
        EXPECT_FALSE(input->IsEnabled()) << c.name;
        const double pausedAt = time.time;
        for (int i = 0; i < 60; ++i)
            host_->Step(1.0 / 60.0);
        EXPECT_EQ(time.time, pausedAt) << c.name << ": the game clock stands still";

        if (c.byButtons) {
            WaitForButton("ResumeButton");
            PressEscape();
        } else {
            ASSERT_TRUE(Click("ResumeButton")) << c.name;
        }
        EXPECT_EQ(OpenWindow<game::bowhold::PauseWindow>(), nullptr) << c.name;
        EXPECT_EQ(time.timeScale, c.timeScale) << c.name;
        EXPECT_TRUE(input->IsEnabled()) << c.name;
        host_->Step(1.0 / 60.0);
        EXPECT_GT(time.time, pausedAt) << c.name << ": the clock runs again";
    }
    time.timeScale = 1.0f;
}

// The home screen's gear opens the settings over it; each toggle flips its own stored setting
// (the usage statistics one included);
// Close goes back home. Nothing pauses on the way.
TEST_F(LoopTest, SettingsFromHomeFlipTheirSettingsAndCloseBackHome) {
    ASSERT_TRUE(Home());
    auto sounds = Get<corvane::sound::ISounds>();
    auto vibrations = Get<corvane::sound::IVibrations>();
    auto usage = Get<corvane::analytics::AnalyticsFileSetting>();
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_NE(OpenWindow<game::bowhold::SettingsWindow>(), nullptr);
    struct Case {
        const char* toggle;
        std::function<bool()> setting;
    };
    for (const Case& c : {Case{"MusicToggle", [&] { return sounds->MusicEnabled(); }},
                          Case{"SoundsToggle", [&] { return sounds->SoundsEnabled(); }},
                          Case{"VibrationsToggle", [&] { return vibrations->Enabled(); }},
                          Case{"AnalyticsToggle", [&] { return usage->Enabled(); }}}) {
        const bool before = c.setting();
        ASSERT_TRUE(Click(c.toggle)) << c.toggle;
        EXPECT_EQ(c.setting(), !before) << c.toggle;
    }
    EXPECT_EQ(host_->Engine().GetTime().timeScale, 1.0f);
    ASSERT_TRUE(Click("CloseButton"));
    EXPECT_EQ(OpenWindow<game::bowhold::SettingsWindow>(), nullptr);
    EXPECT_TRUE(WaitForButton("PlayButton", 60)) << "home again";
}

}  // namespace
