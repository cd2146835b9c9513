/*
 * Drives a tutorial hint and a pointing hand by hand-raised events and single frames, and checks
 * when they show and where they sit. For the hint, a shared level number, signal bus and aiming
 * input are injected into a new view; the tests then fire the preview signal and the drag start
 * themselves. For the hand, a small canvas with a button is built, and positions are compared in
 * screen space while frames run. Both fixtures wire the component before its first frame, because
 * the checks depend on that order.
 */
#include "game/bowhold/tutorials/TutorialView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/tutorials/TutorialHand.h"
#include "game/hud/HudFixture.h"

namespace {

using game::bowhold::TutorialHand;
using game::bowhold::TutorialView;

/// Levels 1 to 3 are tutorial levels.
struct ThreeTutorialLevels : game::levelbased::ILevelOrderProvider {
    game::configs::LevelOrder GetLevelOrderByNumber(int levelNumber) override {
        game::configs::LevelOrder order;
        order.LevelId = "level_" + std::to_string(levelNumber);
        // There is no lower bound: 3 gives Tutorial and 4 gives Main, but 0 or a negative number
        // would count as Tutorial too.
        order.Type = levelNumber <= 3 ? game::configs::LevelOrderType::Tutorial
                                      : game::configs::LevelOrderType::Main;
        return order;
    }
};

/// Aiming whose drag start the test raises.
struct HintAim : game::bowhold::IPlayerInput {
    float Strength() const override { return 0.0f; }
    engine::Vec2 Direction() const override { return {-1.0f, 0.0f}; }
    void Enable() override {}
    void Disable() override {}
};

class TutorialViewTest : public enginetest::ManualEngineTest {
protected:
    // Declared in the constructor, so the bus knows the signal before a view is injected with the
    // bus or a test fires it.
    TutorialViewTest() { bus->DeclareSignal<game::bowhold::PreviewEnded>(); }

    /// A game window's hint at `level`, after its first frame.
    TutorialView& Hint(int level) {
        // Set before the view is built and runs its first frame, so the view cannot start with the
        // level of an earlier call.
        levels->number = level;
        engine::GameObject* object = world.CreateObject("ShootingTutorial");
        content = world.CreateObject("Hint", &object->GetTransform());
        auto* view = object->AddComponent<TutorialView>();
        view->content = engine::Handle<engine::GameObject>(content);
        view->Inject(bus, levels, std::make_shared<ThreeTutorialLevels>(), aim);
        // The view has its content and its four dependencies by now; a frame run earlier would
        // start it without them.
        Frame();
        return *view;
    }

    // The fixture keeps these three alive beyond any one view, so a test can still raise events
    // after the view is gone.
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<hudtest::FixedLevelNumber> levels =
        std::make_shared<hudtest::FixedLevelNumber>();
    std::shared_ptr<HintAim> aim = std::make_shared<HintAim>();
    engine::GameObject* content = nullptr;
};

TEST_F(TutorialViewTest, OnATutorialLevelTheHintShowsAfterThePreviewUntilTheFirstDrag) {
    struct Case {
        int level;
        bool shown;
    };
    // Levels 1 and 3 are the ends of the tutorial range, 4 is the first level past it and 20 lies
    // well beyond.
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{4, false}, Case{20, false}}) {
        TutorialView& view = Hint(c.level);
        EXPECT_FALSE(view.IsShown()) << "level " << c.level << ": hidden before the preview ends";
        bus->Fire(game::bowhold::PreviewEnded{});
        EXPECT_EQ(view.IsShown(), c.shown) << "level " << c.level;
        aim->OnStart.Invoke();
        EXPECT_FALSE(view.IsShown()) << "level " << c.level << ": the first drag hides it";
        // A second preview end must not bring the hint back. On level 1 the states run hidden,
        // shown, hidden, hidden; on level 4 they stay hidden throughout.
        bus->Fire(game::bowhold::PreviewEnded{});
        EXPECT_FALSE(view.IsShown()) << "level " << c.level << ": gone for good";
        // The bus and the aiming input are shared by the cases, so the old view has to go before
        // the next one is made, or it would hear the next case's events as well.
        world.Destroy(&view.GetGameObject());
        Frame();
    }
}

TEST_F(TutorialViewTest, ADestroyedHintHearsNothing) {
    TutorialView& view = Hint(1);
    world.Destroy(&view.GetGameObject());
    Frame();
    // Both event sources outlive the view, so a subscription left behind would call into a
    // destroyed object here.
    bus->Fire(game::bowhold::PreviewEnded{});
    aim->OnStart.Invoke();
    EXPECT_EQ(world.Find("ShootingTutorial"), nullptr);
}

/// A canvas with the scene's hand and a button to point at.
class TutorialHandTest : public enginetest::ManualEngineTest {
protected:
    TutorialHandTest() {
        engine::GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* buttonObject = world.CreateObject("Button", &canvas->GetTransform());
        button = buttonObject->AddComponent<engine::RectTransform>();
        button->anchoredPosition = {200.0f, -100.0f};
        engine::GameObject* handObject =
            world.CreateObject("TutorialHand", &canvas->GetTransform());
        handObject->AddComponent<engine::RectTransform>()->sizeDelta = {0.0f, 0.0f};
        engine::GameObject* drawn = world.CreateObject("Graphic", &handObject->GetTransform());
        graphic = drawn->AddComponent<engine::RectTransform>();
        hand = handObject->AddComponent<TutorialHand>();
        hand->graphic = engine::Handle<engine::RectTransform>(graphic);
        // The bob is purely vertical, which is why the test reads just the y of the graphic's
        // position.
        hand->bobDirection = {0.0f, 1.0f};
        hand->Inject(hands);
        // Called after the graphic, the direction and the provider are set; the test expects the
        // hand to be registered before any frame has run.
        hand->Awake();
    }

    // Takes the origin of the hand's own rectangle, not of the drawn child. The bob moves the
    // child, so this point can stay on the target while the graphic swings.
    engine::Vec2 Fingertip() const {
        return hand->GetComponent<engine::RectTransform>()->Placement().LocalToScreen({0, 0});
    }
    engine::Vec2 ButtonPivot() const { return button->Placement().LocalToScreen({0, 0}); }

    std::shared_ptr<game::bowhold::TutorialHandProvider> hands =
        std::make_shared<game::bowhold::TutorialHandProvider>();
    engine::RectTransform* button = nullptr;
    engine::RectTransform* graphic = nullptr;
    TutorialHand* hand = nullptr;
};

TEST_F(TutorialHandTest, TheHandRegistersHidesAndStaysOnItsTargetWhileItBobs) {
    EXPECT_EQ(hands->Instance(), hand);
    Frame();
    EXPECT_FALSE(hand->IsShown()) << "hidden before its first frame";

    hand->PointAt(*button);
    hand->Enable();
    EXPECT_TRUE(hand->IsShown());
    // No frame has run since PointAt and Enable, so the hand must be in place at once, not one
    // frame late.
    EXPECT_LT(glm::distance(Fingertip(), ButtonPivot()), 1.0f);
    EXPECT_LT(hand->GetTransform().LocalScale().x, 0.0f) << "mirrored on the right half";
    // The button moves from x 200 to x -150 without a second PointAt, so the hand has to follow
    // its target and also turn its mirroring round.
    button->anchoredPosition = {-150.0f, 60.0f};
    // Starting far outside any real position lets the first frame replace both bounds.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_LT(glm::distance(Fingertip(), ButtonPivot()), 1.0f) << "frame " << i;
        lowest = std::min(lowest, graphic->anchoredPosition.y);
        highest = std::max(highest, graphic->anchoredPosition.y);
    }
    EXPECT_GT(hand->GetTransform().LocalScale().x, 0.0f) << "upright on the left half";
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, hand->bobDistance + 1e-3f);
    // The spread must exceed 80 % of the reach: with a reach of 30, a swing from 2 to 28 passes
    // with 26, and one from 5 to 25 fails.
    EXPECT_GT(highest - lowest, hand->bobDistance * 0.8f) << "it bobs over most of its reach";

    hand->Disable();
    EXPECT_FALSE(hand->IsShown());
    world.Destroy(&hand->GetGameObject());
    Frame();
    EXPECT_EQ(hands->Instance(), nullptr) << "a gone hand is never handed out";
}

}  // namespace
