/*
 * Tests the tutorial that holds the bow still and points a hand at the first booster's button.
 * Battle opens a window and fires PreviewEnded, which is the tutorial's cue; Seconds moves the
 * clock past or short of the hand's delay; the checks then read the joystick, the hand and the
 * stored key. The store outlives the windows, so a second Battle in one test meets what the first
 * one saved. The fixture keeps one window at a time, and an old one has to be destroyed before the
 * next Battle.
 */
#include "game/bowhold/tutorials/GameWindowBoosterTutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "game/battleboosters/BattleBoostersFixture.h"
#include "game/bowhold/battleboosters/BoostersPanel.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

using game::bowhold::BoostersPanel;
using game::bowhold::GameWindowBoosterTutorial;
using game::bowhold::TutorialHand;
using game::configs::BoosterType;

/// A pointer that never moves: the joystick only needs something to follow.
struct TutorialStillPointer : vexmoor::input::IInputProvider {
    engine::Vec2 PointerPosition() const override { return {0.0f, 0.0f}; }
    void Enable() override {}
    void Disable() override {}
    bool IsEnabled() const override { return true; }
};

/// A game window with the panel and the tutorial at level 3, where FireArrows alone is unlocked
/// (every other kind from level 5), the scene's hand, the joystick and a preference store.
class GameWindowBoosterTutorialTest : public battleboosterstest::BattleBoostersTest {
protected:
    GameWindowBoosterTutorialTest() {
        bus->DeclareSignal<game::bowhold::PreviewEnded>();
        bus->DeclareSignal<game::levelbased::ILevelEnding>();
        // The level alone then decides how many kinds are unlocked: none at 1, one at 3 and every
        // kind at 5.
        for (auto& setting : configs->BoosterConfig.BoosterSettings)
            setting.Level = setting.Type == BoosterType::FireArrows ? 2 : 5;
        shopTest.levels->number = 3;
        // The joystick gets its pointer before it is initialised.
        joystick->Inject(std::make_shared<TutorialStillPointer>());
        joystick->Initialize();
        engine::GameObject* handObject = world.CreateObject("TutorialHand");
        handObject->AddComponent<engine::RectTransform>();
        hand = handObject->AddComponent<TutorialHand>();
        // The tutorial is given this same provider in Battle, which links it to the hand.
        hand->Inject(hands);
        hand->Awake();
        Frame();
    }

    /// Opens the window with `selected` (`stock` of each) and ends the preview.
    void Battle(std::vector<BoosterType> selected, int stock = 2) {
        boosters->selected = std::move(selected);
        // Reads the fixture's list, because the parameter has just been moved from. Selection and
        // stock are in place before the panel is created.
        for (BoosterType type : boosters->selected)
            boosters->stacks[type] = stock;
        window = world.CreateObject("GameWindow");
        engine::GameObject* panelObject =
            world.CreateObject("BoostersPanel", &window->GetTransform());
        panelObject->AddComponent<engine::RectTransform>();
        panel = container.InstantiateComponent<BoostersPanel>(*panelObject);
        // Placed under the window like the panel, so destroying the window takes both away.
        tutorial = world.CreateObject("BoosterTutorial", &window->GetTransform())
                       ->AddComponent<GameWindowBoosterTutorial>();
        tutorial->Inject(hands, bus, joystick, configs, shopTest.levels, {store});
        // A frame passes before the signal, so the panel and the tutorial have had their chance to
        // start when it fires.
        Frame();
        bus->Fire(game::bowhold::PreviewEnded{});
    }
    void CloseWindow() {
        if (window != nullptr)
            world.Destroy(window);
        // Clearing the pointer makes a second call do nothing, as happens when a case closes the
        // window itself and the loop closes it again.
        window = nullptr;
    }
    // A frame is 0.02 seconds. The cast rounds down and the extra frame makes up for it, so 1.0
    // runs 51 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.02) + 1); }

    testsupport::TempFolder folder;
    // Takes its path from folder, which is declared first and so is also destroyed after it.
    std::shared_ptr<engine::Preferences> store =
        std::make_shared<engine::Preferences>(folder.Path() / "prefs.json");
    std::shared_ptr<game::bowhold::TutorialHandProvider> hands =
        std::make_shared<game::bowhold::TutorialHandProvider>();
    std::shared_ptr<vexmoor::input::Joystick> joystick =
        std::make_shared<vexmoor::input::Joystick>();
    TutorialHand* hand = nullptr;
    // The world owns these objects. Once the window is destroyed, panel and tutorial point to
    // nothing usable until the next Battle sets them.
    engine::GameObject* window = nullptr;
    BoostersPanel* panel = nullptr;
    GameWindowBoosterTutorial* tutorial = nullptr;
};

TEST_F(GameWindowBoosterTutorialTest, TheFirstBoosterBattleLocksTheBowAndPointsAtTheButtonOnce) {
    Battle({BoosterType::FireArrows});
    ASSERT_TRUE(tutorial->IsRunning());
    EXPECT_FALSE(joystick->IsEnabled()) << "the bow cannot be drawn";
    EXPECT_FALSE(hand->IsShown()) << "the hand waits a moment";
    // Starting alone does not write the key. It is there once the hand has shown, or once a
    // booster was used before that.
    EXPECT_FALSE(store->HasKey(GameWindowBoosterTutorial::ShownKey));
    Seconds(1.0);
    EXPECT_TRUE(hand->IsShown());
    ASSERT_EQ(panel->Boosters().size(), 1u);
    EXPECT_EQ(hand->Target(), panel->Boosters()[0]->GetComponent<engine::RectTransform>());
    EXPECT_EQ(store->GetInt(GameWindowBoosterTutorial::ShownKey), 1);

    // The tutorial ends within this call; no frame is needed before the checks.
    panel->Boosters()[0]->Select();
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_TRUE(joystick->IsEnabled());
    EXPECT_FALSE(hand->IsShown());

    world.Destroy(window);
    Frame();
    // The same set-up as the first time, so the stored key is what keeps the tutorial from
    // starting.
    Battle({BoosterType::FireArrows});
    EXPECT_FALSE(tutorial->IsRunning()) << "shown once per installation";
    EXPECT_TRUE(joystick->IsEnabled());
}

// However the tutorial ends, before or after the hand shows, the bow is given back and the
// hand goes; and nothing it subscribed to reaches it afterwards.
TEST_F(GameWindowBoosterTutorialTest, EveryEndGivesTheBowBack) {
    struct Case {
        const char* name;
        // The hand is up by 1.0 second, so 1.5 ends the tutorial with the hand shown and 0.3 while
        // it is still pending.
        double secondsBefore;
        std::function<void()> end;
    };
    // The lambdas capture by reference and read panel when they are called, since every row's
    // Battle makes a new one.
    const Case cases[] = {
        {"the pointed booster used", 1.5, [&] { panel->Boosters()[0]->Select(); }},
        {"another booster used", 1.5,
         [&] { bus->Fire(game::bowhold::BoosterUsed{BoosterType::Melee}); }},
        {"the level ending", 1.5, [&] { bus->Fire(game::levelbased::ILevelEnding{}); }},
        {"the level ending before the hand", 0.3,
         [&] { bus->Fire(game::levelbased::ILevelEnding{}); }},
        {"the window destroyed", 1.5, [&] { CloseWindow(); }},
        {"the window destroyed before the hand", 0.3, [&] { CloseWindow(); }},
    };
    for (const Case& c : cases) {
        // Forgets that the tutorial was shown; otherwise it would not start again for this row.
        store->DeleteAll();
        Battle({BoosterType::FireArrows});
        ASSERT_TRUE(tutorial->IsRunning()) << c.name;
        Seconds(c.secondsBefore);
        c.end();
        Frame();
        EXPECT_TRUE(joystick->IsEnabled()) << c.name;
        EXPECT_FALSE(hand->IsShown()) << c.name;
        // For the 0.3 rows this reaches 1.3 seconds, past the moment when the pending hand would
        // have appeared.
        Seconds(1.0);
        EXPECT_FALSE(hand->IsShown()) << c.name << ": the pending hand stays away";

        // With the joystick off, a tutorial that still listened would give itself away by
        // switching it on when these signals fire.
        joystick->Disable();
        bus->Fire(game::bowhold::BoosterUsed{BoosterType::FireArrows});
        bus->Fire(game::levelbased::ILevelEnding{});
        EXPECT_FALSE(joystick->IsEnabled()) << c.name << ": an ended tutorial touches nothing";
        // Puts the joystick back on for the next row.
        joystick->Enable();
        CloseWindow();
        Frame();
    }
}

TEST_F(GameWindowBoosterTutorialTest, StartsOnlyWithOneUnlockedKindAndAButtonInStock) {
    struct Case {
        const char* name;
        int level;
        std::vector<BoosterType> selected;
        int stock;
    };
    // The rows fail one condition at a time. In the last the kind is unlocked but the stack is
    // empty, so its button could not be used to end the lock.
    const Case cases[] = {
        {"no kind unlocked, no button", 1, {}, 2},
        {"one kind unlocked, no button", 3, {}, 2},
        {"two kinds unlocked", 5, {BoosterType::FireArrows, BoosterType::Melee}, 2},
        {"an empty stack, which could never free the bow", 3, {BoosterType::FireArrows}, 0},
    };
    for (const Case& c : cases) {
        // Set before Battle, because the tutorial is created and started there.
        shopTest.levels->number = c.level;
        Battle(c.selected, c.stock);
        Seconds(1.5);
        EXPECT_FALSE(tutorial->IsRunning()) << c.name;
        EXPECT_TRUE(joystick->IsEnabled()) << c.name;
        EXPECT_FALSE(hand->IsShown()) << c.name;
        // A tutorial that did not start must leave the key unset. That also lets the rows share
        // one store without clearing it.
        EXPECT_FALSE(store->HasKey(GameWindowBoosterTutorial::ShownKey)) << c.name;
        CloseWindow();
        Frame();
    }
}

TEST_F(GameWindowBoosterTutorialTest, ABoosterUsedBeforeTheHandShowsCountsAsShown) {
    Battle({BoosterType::FireArrows});
    ASSERT_TRUE(tutorial->IsRunning());
    // Used right after the start, with the hand still waiting. This has to free the bow, write the
    // key and cancel the hand.
    panel->Boosters()[0]->Select();
    EXPECT_TRUE(joystick->IsEnabled());
    EXPECT_EQ(store->GetInt(GameWindowBoosterTutorial::ShownKey), 1);
    // Long enough for the hand to have come up if it had not been cancelled.
    Seconds(1.5);
    EXPECT_FALSE(hand->IsShown());
    CloseWindow();
    Frame();
    Battle({BoosterType::FireArrows});
    EXPECT_FALSE(tutorial->IsRunning()) << "not again";
}

}  // namespace
