/*
 * Boots the game program and works its debug panel through its buttons: a helper writes a number
 * or a choice into a control found by tab and label, a press runs the action, and the test then
 * reads the panel's message and the game service the action should have changed. Each test first
 * reaches the home screen or a battle, because the level actions answer differently in the two.
 * Persistence is proved by quitting from the pause menu and booting again on the same data, after
 * which the services are fetched anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/corvane/core/DebugOptions.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/debugpanel/PanelVisibility.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/BattleProgramTest.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/castle/CastleUpgraders.h"
#include "game/bowhold/installer/Coin.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/ILevelStateProvider.h"
#include "game/levelbased/levels/Level.h"

namespace {

using corvane::debugpanel::DebugChoice;
using corvane::debugpanel::DebugNumber;
using corvane::debugpanel::DebugPanel;
using game::levelbased::ILevelProvider;

/// The real program with its debug panel, driven through the panel's buttons.
class DebugPanelProgramTest : public gametest::BattleProgramTest {
protected:
    // Looked up at each call instead of being kept, so a helper used after QuitAndRestart reaches
    // the panel of the program then running.
    DebugPanel& Panel() { return *Get<DebugPanel>(); }
    // A failed ASSERT returns from this helper alone, so after an unknown label the test records a
    // failure and still carries on to its press. The tab itself has to exist, since the result of
    // FindTab is used directly.
    void Set(const std::string& tab, const std::string& label, int value) {
        DebugNumber* number = Panel().FindTab(tab)->Find<DebugNumber>(label);
        ASSERT_NE(number, nullptr) << label;
        // Written straight into the control with no range check here, which is how the tests can
        // offer values such as 0 or -4 to an action.
        number->value = value;
    }
    void Choose(const std::string& tab, const std::string& label, const std::string& item) {
        DebugChoice* choice = Panel().FindTab(tab)->Find<DebugChoice>(label);
        ASSERT_NE(choice, nullptr) << label;
        // Held in a local so that begin and end, and the subtraction below, all refer to the same
        // sequence.
        const auto items = choice->items();
        auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end()) << item;
        // The control stores a position, not a text: an item found third in the list is chosen as
        // index 2.
        choice->index = static_cast<int>(found - items.begin());
    }
    /// Presses and expects the action to be refused with a message holding `part`.
    void ExpectRefused(const std::string& tab, const std::string& button, const std::string& part) {
        // The flag and the text are both checked, as an action refused for some other reason would
        // satisfy the flag alone.
        Panel().Press(tab, button);
        EXPECT_TRUE(Panel().MessageIsError()) << Panel().Message();
        EXPECT_NE(Panel().Message().find(part), std::string::npos) << Panel().Message();
    }
    // Amounts are compared exactly by the tests, which works because whole numbers of this size
    // are exact in a double.
    double Coins() { return Get<corvane::wallet::IWallet>()->GetAmountOf(game::bowhold::Coin{}); }
    int LevelNumber() { return Get<ILevelProvider>()->CurrentLevelNumber(); }
    // The appearance of the play button is what counts as having arrived; a false result means it
    // did not show within the limit.
    bool Home() { return WaitForButton("PlayButton", 1200); }
    /// Quits from the pause menu, as a player does, and starts again on the same data folder.
    void QuitAndRestart() {
        // The quit button is clicked in the pause menu, so Escape has to come first.
        PressEscape();
        ASSERT_TRUE(Click("QuitButton"));
        // Services obtained before this point belong to the former run and have to be fetched
        // again to see the reloaded state.
        Reboot();
        ASSERT_TRUE(Home());
    }
    // The handler holds the counter by reference, so the counter must outlive the returned
    // subscription. The tests declare it first, which makes it the later of the two to be
    // destroyed.
    template <typename Signal>
    engine::Subscription Count(int& count) {
        return Get<engine::SignalBus>()->Subscribe<Signal>([&count](const auto&) { ++count; });
    }
};

TEST_F(DebugPanelProgramTest, OptionsTabListsEveryOptionAndTheOverlaysFollowTheirToggles) {
    ASSERT_TRUE(Home());
    // Tabs without controls are left out, and the rest are compared in the panel's own order.
    std::vector<std::string> tabs;
    for (const auto& tab : Panel().Tabs()) {
        if (!tab->Controls().empty())
            tabs.push_back(tab->Name());
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Options", "Cheats", "Levels", "Saves"}));

    auto options = Get<corvane::core::DebugOptions>();
    std::vector<std::string> names;
    for (const auto& toggle : options->Toggles())
        names.push_back(toggle.name);
    for (const auto& value : options->Values())
        names.push_back(value.name);
    // Toggles and values were gathered in one list; sorting makes the comparison independent of
    // the order in which they were added.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Enable saves", "Panel opacity",
                                               "Shoot strength coeff", "Time Scale 10x",
                                               "Visible FPS panel", "Visible device info panel"}));

    auto fps = Get<corvane::debugpanel::FpsPanelVisibility>();
    auto device = Get<corvane::debugpanel::DeviceInfoPanelVisibility>();
    // Both overlays start hidden, and they are switched one at a time to show that a toggle moves
    // its own overlay and not the other.
    EXPECT_FALSE(fps->IsVisible());
    options->Set("Visible FPS panel", true);
    EXPECT_TRUE(fps->IsVisible());
    EXPECT_FALSE(device->IsVisible());
    options->Set("Visible device info panel", true);
    EXPECT_TRUE(device->IsVisible());
    options->SetValue("Panel opacity", 0.5f);
    EXPECT_EQ(Panel().Opacity(), 0.5f);
}

TEST_F(DebugPanelProgramTest, CoinCheatIsAnnouncedAndKeptByTheNextSave) {
    ASSERT_TRUE(Home());
    const double before = Coins();
    int announced = 0;
    auto counting = Count<corvane::wallet::TransactionCompleted>(announced);
    Set("Cheats", "Amount", 250);
    Panel().Press("Cheats", "Add");
    EXPECT_FALSE(Panel().MessageIsError()) << Panel().Message();
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_EQ(announced, 1);

    // One coin more than is held: with 100 at the start the balance is now 350 and the request is
    // 351.
    Set("Cheats", "Amount", static_cast<int>(Coins()) + 1);
    ExpectRefused("Cheats", "Remove", "Cannot remove");
    EXPECT_EQ(Coins(), before + 250) << "a refused removal takes nothing";
    // The count staying at 1 shows that a refused removal announces no transaction either.
    EXPECT_EQ(announced, 1);

    // Ends the subscription while the bus it was made on still belongs to the running program.
    counting.Reset();
    QuitAndRestart();
    // The test asks for no save of its own, so the amount must have reached the data by the time
    // of the quit.
    EXPECT_EQ(Coins(), before + 250);
}

TEST_F(DebugPanelProgramTest, LevelChooserInABattleSavesTheMoveAndRestartsIntoIt) {
    ASSERT_TRUE(EnterBattle());
    int restarts = 0;
    auto counting = Count<game::levelbased::LevelRestarting>(restarts);
    Set("Levels", "Level", 3);
    Panel().Press("Levels", "Play level");
    EXPECT_EQ(Panel().Message(), "Playing level 3");
    EXPECT_EQ(LevelNumber(), 3);
    EXPECT_EQ(restarts, 1);
    // Counting starts after the press, so a preview that ended in the first battle cannot satisfy
    // the wait below.
    int previews = 0;
    auto previewing = Count<game::bowhold::PreviewEnded>(previews);
    ASSERT_TRUE(host_->RunUntil([&] { return previews == 1; }, 1200))
        << "the battle of level 3 starts";
    // The provider's number had already moved at the press; this checks the level object itself
    // once its battle has begun.
    EXPECT_EQ(Get<ILevelProvider>()->CurrentLevel()->LevelNumber, 3);

    counting.Reset();
    QuitAndRestart();
    EXPECT_EQ(LevelNumber(), 3) << "the move was saved";
}

TEST_F(DebugPanelProgramTest, LevelChooserOnTheHomeScreenPreparesTheLevelForPlay) {
    ASSERT_TRUE(Home());
    // Level 2 is played in the same area as level 1: its unused instance is built again.
    for (int number : {2, 3}) {
        SCOPED_TRACE(number);
        Set("Levels", "Level", number);
        Panel().Press("Levels", "Play level");
        // The same button that answers "Playing level 3" in a battle leaves the start to the
        // player here.
        EXPECT_EQ(Panel().Message(), "Level " + std::to_string(number) + " is ready: press Play");
        // The state is awaited before the next number is tried, so each move starts from a level
        // that has been prepared.
        ASSERT_TRUE(host_->RunUntil(
            [&] {
                return Get<game::levelbased::ILevelStateProvider>()->CurrentState() ==
                       game::levelbased::LevelState::Prepared;
            },
            600));
    }
    EXPECT_EQ(LevelNumber(), 3);
    ASSERT_TRUE(Click("PlayButton"));
    EXPECT_TRUE(EnterBattle());
}

TEST_F(DebugPanelProgramTest, LevelChooserRefusesLevelsOutOfRange) {
    ASSERT_TRUE(Home());
    int restarts = 0;
    auto counting = Count<game::levelbased::LevelRestarting>(restarts);
    // Levels are numbered through both lists together: 3 tutorial and 20 main levels would make 23
    // the last one and 24 the first refused.
    const int last = static_cast<int>(
        Get<game::configs::LevelBasedConfigs>()->LevelsOrder.TutorialLevelsOrder.size() +
        Get<game::configs::LevelBasedConfigs>()->LevelsOrder.MainLevelsOrder.size());
    // The numbers just outside either end, and one well below zero.
    for (int number : {0, -4, last + 1}) {
        SCOPED_TRACE(number);
        Set("Levels", "Level", number);
        ExpectRefused("Levels", "Play level", "out of range 1 to " + std::to_string(last));
        EXPECT_EQ(LevelNumber(), 1);
    }
    EXPECT_EQ(restarts, 0);
    Set("Levels", "Level", last);
    Panel().Press("Levels", "Play level");
    EXPECT_EQ(LevelNumber(), last) << "the last configured level is in range";
}

TEST_F(DebugPanelProgramTest, LevelSignalsFireOnlyInABattle) {
    ASSERT_TRUE(Home());
    int processFails = 0;
    auto counting = Count<game::levelbased::ProcessFail>(processFails);
    // On the home screen each of these must be refused by name of the cause, without firing its
    // signal.
    for (const char* button : {"Complete", "Fail", "Process fail (revive)", "Restart"})
        ExpectRefused("Levels", button, "No battle is running");
    EXPECT_FALSE(levelEnded_);

    ASSERT_TRUE(EnterBattle());
    Panel().Press("Levels", "Process fail (revive)");
    // The counter has run since the home screen, so exactly 1 also proves that the refused press
    // there fired nothing.
    EXPECT_EQ(processFails, 1);
    ASSERT_TRUE(host_->RunUntil([&] { return levelEnded_; }, 600))
        << "the first level offers no revive, so the fail path goes on to the failure";
    EXPECT_FALSE(levelWon_);
}

TEST_F(DebugPanelProgramTest, CompleteButtonEndsTheBattleAsTheLevelViewDoes) {
    ASSERT_TRUE(EnterBattle());
    Panel().Press("Levels", "Complete");
    EXPECT_EQ(Panel().Message(), "LevelCompleting fired");
    // Read straight after the press with no step in between, so the outcome has to be delivered
    // while the signal is being fired.
    EXPECT_TRUE(levelWon_);
    EXPECT_TRUE(levelEnded_) << "fired with its interfaces";
    EXPECT_EQ(LevelNumber(), 2);
}

TEST_F(DebugPanelProgramTest, DevelopmentBuildsPollTheLevelHotKeys) {
    ASSERT_TRUE(EnterBattle());
    // The modifiers go down one step ahead of C, so they already count as held when C arrives.
    host_->Input().InjectKey(engine::Key::LeftCtrl, true);
    host_->Input().InjectKey(engine::Key::LeftAlt, true);
    host_->Step(1.0 / 60.0);
    host_->Input().InjectKey(engine::Key::C, true);
    host_->Step(1.0 / 60.0);
    EXPECT_TRUE(levelWon_);
}

TEST_F(DebugPanelProgramTest, BoosterAndUpgradeCheatsAreKeptAcrossARestart) {
    using game::configs::BoosterType;
    ASSERT_TRUE(Home());
    auto boosters = Get<game::bowhold::IBoostersProvider>();
    const int mines = boosters->CurrentAmountOf(BoosterType::Mine);
    Choose("Cheats", "Booster", "Mine");
    Set("Cheats", "Boosters", 3);
    Panel().Press("Cheats", "Add boosters");
    EXPECT_EQ(boosters->CurrentAmountOf(BoosterType::Mine), mines + 3);
    // One more than the stock: from 2 mines the stock is now 5 and the request is 6.
    Set("Cheats", "Boosters", mines + 4);
    ExpectRefused("Cheats", "Remove boosters", "in stock");
    EXPECT_EQ(boosters->CurrentAmountOf(BoosterType::Mine), mines + 3);

    const int sections = Get<game::bowhold::CastleSectionsUpgrader>()->CurrentLevel();
    Panel().Press("Cheats", "Upgrade sections");
    EXPECT_FALSE(Panel().MessageIsError()) << Panel().Message();
    EXPECT_EQ(Get<game::bowhold::CastleSectionsUpgrader>()->CurrentLevel(), sections + 1);

    QuitAndRestart();
    // Fetched again, since the pointer taken at the top of the test comes from the run before the
    // restart.
    EXPECT_EQ(Get<game::bowhold::IBoostersProvider>()->CurrentAmountOf(BoosterType::Mine),
              mines + 3);
    EXPECT_EQ(Get<game::bowhold::CastleSectionsUpgrader>()->CurrentLevel(), sections + 1);
}

}  // namespace
