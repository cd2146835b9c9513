/*
 * Plays the real program from a prepared save to see the battle's booster panel as a player would.
 * The constructor packs JSON into a save file and reboots onto it, `StartBattle` goes through the
 * windows and the preview and hands back the panel, and the test then clicks a button by its
 * object name. The spent stack is read from the boosters provider and the cooldown from the
 * panel's view.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/SaveTool.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battleboosters/BoosterView.h"
#include "game/bowhold/battleboosters/BoostersPanel.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/levelbased/windows/GameWindow.h"

namespace {

using game::configs::BoosterType;

// The real program on a save at level 8, where the shipped configuration unlocks exactly as many
// kinds as a battle takes, each stack holding 3.
class BattlePanelProgramTest : public gametest::ProgramTest {
protected:
    BattlePanelProgramTest() {
        const std::string json = folder_.Path().string() + "/in.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the save tool reads the file.
        std::ofstream(json) << R"({"LevelSave": {"Level": 8}, "Boosters": {"BoosterDatas": [)"
                            << R"({"Type": "Melee", "Amount": 3}, {"Type": "Mine", "Amount": 3},)"
                            << R"({"Type": "Barricade", "Amount": 3}]}})";
        std::ostringstream out, err;
        // `EXPECT` is used because a constructor cannot hold `ASSERT`, which returns from the
        // function. The reboot must follow, as the program reads the save when it starts.
        EXPECT_EQ(app::RunSaveTool({"pack", json, folder_.Path().string() + "/save.dat"}, out, err),
                  0)
            << err.str();
        Reboot();
    }

    void RunFrames(int count) {
        int frames = 0;
        // The condition counts its own calls and turns true on call `count + 1`, so 30 ends on the
        // 31st; the limit is one above `count` to leave room for that call.
        host_->RunUntil([&] { return ++frames > count; }, count + 1);
    }

    /// Runs until the battle's preview is over and returns the game window's panel.
    game::bowhold::BoostersPanel* StartBattle() {
        PressThroughLevelWindows();
        if (!host_->RunUntil([&] { return host_->GameSceneLoaded(); }, 600))
            return nullptr;
        auto bus = host_->AppContainer()->Resolve<engine::SignalBus>();
        // `battle` is declared before the subscription whose handler refers to it, so it outlives
        // that handle. Each timeout returns null, which the caller must check.
        bool battle = false;
        engine::Subscription ended = bus->Subscribe<game::bowhold::PreviewEnded>(
            [&](const game::bowhold::PreviewEnded&) { battle = true; });
        if (!host_->RunUntil([&] { return battle; }, 1800))
            return nullptr;
        RunFrames(30);  // the buttons' first frames
        auto* window = host_->AppContainer()
                           ->Resolve<corvane::ui::UiBuilder>()
                           ->FindWindow<game::levelbased::GameWindow>();
        return window == nullptr
                   ? nullptr
                   : window->GetGameObject().GetComponentInChildren<game::bowhold::BoostersPanel>();
    }
};

TEST_F(BattlePanelProgramTest, ThePanelHoldsTheUnlockedKindsAndAClickSpendsOne) {
    game::bowhold::BoostersPanel* panel = StartBattle();
    ASSERT_NE(panel, nullptr);
    std::string names;
    for (const auto* view : panel->Boosters())
        names += view->GetGameObject().GetName() + " ";
    // The saved stacks do not decide what is shown: Barricade has 3 in the save but no button,
    // while FireArrows has a button without a saved entry.
    EXPECT_EQ(names, "BoosterMelee BoosterMine BoosterFireArrows ") << "in config order";

    auto boosters = host_->AppContainer()->Resolve<game::bowhold::IBoostersProvider>();
    ASSERT_TRUE(gametest::ClickControl("BoosterMine"));
    EXPECT_EQ(boosters->CurrentAmountOf(BoosterType::Mine), 2);
    RunFrames(5);
    // The size is asserted before indexing; position 1 is Mine, as in the names above.
    ASSERT_EQ(panel->Boosters().size(), 3u);
    EXPECT_EQ(panel->Boosters()[1]->State(), game::bowhold::BoosterState::OnCooldown);
}

}  // namespace
