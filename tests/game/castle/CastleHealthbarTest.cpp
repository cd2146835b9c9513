/*
 * Checks two pieces of screen display: the castle's health bar, and a panel that stays over a
 * point in the world. The health bar hangs below its castle and above its progress bar; it waits
 * for the level's start signal if it was given a signal bus, then follows the health until the
 * castle falls. The panel tests move a marker in front of and behind a camera, step a frame, and
 * compare the panel's place on screen with the projected point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "framework/corvane/ui/ProgressBar.h"
#include "game/bowhold/castle/CastleHealthbar.h"
#include "game/bowhold/castle/WorldAnchoredPanel.h"
#include "game/castle/DamageViewFixture.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace {

/// A castle of 1000 health with its health bar (canvas, bar, fill) in the level flow: the
/// signal bus declares the level signals.
class CastleHealthbarTest : public castletest::DamageViewTest {
protected:
    CastleHealthbarTest() {
        // The signals are declared on the bus before the health bar receives it and before a test
        // fires one.
        game::levelbased::DeclareLevelSignals(*bus);
        castle = &BuildCastle({0});
        root = world.CreateObject("HealthBar", &castle->GetTransform());
        root->AddComponent<engine::Canvas>();
        engine::GameObject* barObject = world.CreateObject("Bar", &root->GetTransform());
        engine::GameObject* fillObject = world.CreateObject("Fill", &barObject->GetTransform());
        fill = fillObject->AddComponent<engine::UiImage>();
        fill->type = engine::ImageType::Filled;
        bar = barObject->AddComponent<corvane::ui::ImageFillProgressBar>();
        bar->fillImage = fill;
        // Starting the view at 0 gives the first check its meaning: a progress of 1 after one
        // frame must have come from the castle's full health.
        bar->initialViewValue = 0.0f;
        healthbar = root->AddComponent<game::bowhold::CastleHealthbar>();
        // Injected before the first frame, so the health bar already knows that it has to wait for
        // the level. It is handed no progress bar here.
        healthbar->Inject(engine::Optional<engine::SignalBus>{bus});
        Frame();
    }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    game::bowhold::Castle* castle = nullptr;
    engine::GameObject* root = nullptr;
    engine::UiImage* fill = nullptr;
    corvane::ui::ImageFillProgressBar* bar = nullptr;
    game::bowhold::CastleHealthbar* healthbar = nullptr;
};

TEST_F(CastleHealthbarTest, WaitsForTheLevelsStartThenFollowsTheHealthAndGoesWithTheCastle) {
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 1.0f);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf()) << "no bar before the battle";
    // Nothing steps between the signal and the check, so the bar must appear within the call.
    bus->Fire(game::levelbased::LevelStarted{});
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());

    struct Step {
        float hit;  // percent of the maximum
        float shown;
    };
    // The hits add up: 1000 health drops by 250, 50 and 400 to 750, 700 and 300, shown as 0.75,
    // 0.7 and 0.3.
    for (const Step& step : {Step{25.0f, 0.75f}, Step{5.0f, 0.7f}, Step{40.0f, 0.3f}}) {
        Hit(step.hit);
        Frames(40);  // past the animated update
        EXPECT_NEAR(bar->CurrentProgress(), step.shown, 1e-4f);
        EXPECT_NEAR(fill->fillAmount, step.shown, 1e-4f);
    }
    EXPECT_TRUE(root->ActiveSelf());
    // More than the 30 % left, so the castle falls, and the whole canvas must be hidden without
    // another frame.
    Hit(100.0f);
    EXPECT_FALSE(root->ActiveSelf()) << "hidden on the castle's fall";
}

TEST_F(CastleHealthbarTest, WithoutTheLevelFlowTheBarShowsAtOnce) {
    engine::GameObject* other = world.CreateObject("OtherBar", &castle->GetTransform());
    engine::GameObject* barObject = world.CreateObject("Bar", &other->GetTransform());
    auto* second = barObject->AddComponent<corvane::ui::ImageFillProgressBar>();
    // No `Inject` call here: without a bus there is no start signal to wait for. This bar also has
    // no fill image, yet its progress can still be read.
    other->AddComponent<game::bowhold::CastleHealthbar>();
    Frame();
    EXPECT_TRUE(second->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(second->CurrentProgress(), 1.0f) << "the first bar below it, unset";
}

/// A camera at the origin looking along +z, and a 160 × 16 panel on a canvas kept over a
/// marker.
class WorldAnchoredPanelTest : public enginetest::ManualEngineTest {
protected:
    WorldAnchoredPanelTest() {
        // The screen has the canvas's reference size, so the scale is 1 and canvas units equal
        // pixels, whatever the weight between width and height.
        engine::Screen::SetSize(1280, 720);
        world.CreateObject("Camera")->AddComponent<engine::Camera>();
        marker = world.CreateObject("Marker");
        engine::GameObject* canvas = world.CreateObject("Canvas");
        auto* layout = canvas->AddComponent<engine::Canvas>();
        layout->referenceResolution = {1280, 720};
        layout->matchWidthOrHeight = 0.5f;
        engine::GameObject* object = world.CreateObject("Panel", &canvas->GetTransform());
        panel = object->AddComponent<engine::RectTransform>();
        panel->sizeDelta = {160, 16};
        // Sits on the canvas and not on the panel it hides, so hiding the panel leaves the
        // follower's own object active and the panel can come back.
        auto* follower = canvas->AddComponent<game::bowhold::WorldAnchoredPanel>();
        follower->anchor = &marker->GetTransform();
        follower->panel = panel;
    }
    // Read from the final placement on screen, so the canvas scaling and the anchors are part of
    // what is checked.
    engine::Vec2 PanelCentre() const { return panel->Placement().ScreenRect().Center(); }

    engine::GameObject* marker = nullptr;
    engine::RectTransform* panel = nullptr;
};

// Half the height over tan 30° is 360 / 0.577 = 623.5 pixels. The point (4, 0, 10) thus lands
// 623.5 × 0.4 = 249.4 right of the centre, at 889.4, and (0, 2, 20) lands 62.4 above it, at 422.4,
// with y counted upwards.
TEST_F(WorldAnchoredPanelTest, ThePanelStaysOverItsPointAndHidesBehindTheCamera) {
    struct Case {
        engine::Vec3 point;
        bool shown;
        engine::Vec2 centre;  // screen pixels, when shown
    };
    // A 60° field of view on a 16:9 screen.
    const Case cases[] = {
        {{0, 0, 10}, true, {640, 360}},    {{0, 0, -10}, false, {}},
        {{0, 0, 0.1f}, false, {}},  // nearer than the near clip plane
        {{4, 0, 10}, true, {889.4f, 360}}, {{0, 2, 20}, true, {640, 422.4f}},
    };
    // One panel goes through all the cases in order, so the fourth also shows that it returns
    // after two hidden ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.point.x, c.point.y, c.point.z}));
        marker->GetTransform().SetPosition(c.point);
        Frame();
        ASSERT_EQ(panel->GetGameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(PanelCentre().x, c.centre.x, 1.0f);
            EXPECT_NEAR(PanelCentre().y, c.centre.y, 1.0f);
        }
    }
}

}  // namespace
