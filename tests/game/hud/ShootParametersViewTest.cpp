/*
 * Covers the shot read-outs at two levels. The plain functions that turn strength and direction
 * into whole numbers are checked by tables, and the view is driven through the events of a stub
 * aim: a start shows the live panel, drags refresh its labels, and the end hides it and writes the
 * last shot's label.
 */
#include "game/bowhold/hud/ShootParametersView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bowhold/hud/LastShootParametersView.h"
#include "game/bowhold/shooting/IPlayerInput.h"

namespace {

using game::bowhold::ShotAngle;
using game::bowhold::ShotForce;

/// An aim whose strength and direction the test sets.
struct HudAim : game::bowhold::IPlayerInput {
    float strength = 0.0f;
    engine::Vec2 direction{-1.0f, 0.0f};
    float Strength() const override { return strength; }
    engine::Vec2 Direction() const override { return direction; }
    // Nothing to switch on or off, as the tests raise the input events themselves.
    void Enable() override {}
    void Disable() override {}
};

/// The unit vector the aim gives for an elevation of `degrees` (down and left raises it).
engine::Vec2 Elevation(double degrees) {
    // Both parts are negated: 30 degrees gives about (-0.87, -0.5), and a negative elevation gives
    // a positive y.
    const double r = degrees * 3.14159265358979 / 180.0;
    return {static_cast<float>(-std::cos(r)), static_cast<float>(-std::sin(r))};
}

TEST(ShotReadoutTest, StrengthIsTruncatedToWholePercent) {
    // The fraction is dropped, not rounded: 0.0149 is 1.49 percent and shows 1, 0.999 is 99.9
    // percent and shows 99.
    const struct {
        float strength;
        int force;
    } cases[] = {{0.0f, 0}, {0.0149f, 1}, {0.5f, 50}, {0.999f, 99}, {1.0f, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(ShotForce(c.strength), c.force) << c.strength;
}

TEST(ShotReadoutTest, AngleIsTruncatedAndNegativeWhenTheAimPointsUp) {
    // Truncation goes towards zero, so -20.5 becomes -20 and not -21. The last row has an x
    // slightly beyond -1, where an arc cosine would be undefined, and 0 is expected.
    const struct {
        engine::Vec2 direction;
        int angle;
    } cases[] = {
        {{-1.0f, 0.0f}, 0},       {Elevation(45.7), 45},
        {Elevation(-20.5), -20},  // y > 0
        {{0.0f, 0.0f}, 90},       // no direction at all
        {{0.0f, -1.0f}, 90},      {{1.0f, 0.0f}, 180},
        {{-1.0000001f, 0.0f}, 0},  // a rounding overshoot stays defined
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShotAngle(c.direction), c.angle) << c.direction.x << ", " << c.direction.y;
}

/// The read-outs as the HUD carries them: a live panel with "{0}%" and "{0}°" labels and the
/// last shot's label "{0}% at {1}°".
class ShootParametersViewTest : public enginetest::ManualEngineTest {
protected:
    ShootParametersViewTest() {
        engine::GameObject* hud = world.CreateObject("Hud");
        engine::GameObject* lastObject = world.CreateObject("Last", &hud->GetTransform());
        lastLabel = lastObject->AddComponent<engine::Text>();
        lastLabel->SetText("{0}% at {1}°");
        auto* last = lastObject->AddComponent<game::bowhold::LastShootParametersView>();
        last->lastShootText = engine::Handle<engine::Text>(lastLabel);

        // A sibling of the last shot's object, not its parent, so hiding the live panel leaves
        // that label on screen. It must exist before Label is called, which attaches to it.
        live = world.CreateObject("Live", &hud->GetTransform());
        view = live->AddComponent<game::bowhold::ShootParametersView>();
        view->force = engine::Handle<engine::Text>(Label("Force", "{0}%", forceLabel));
        view->angle = engine::Handle<engine::Text>(Label("Angle", "{0}°", angleLabel));
        // The view reaches the last-shot part through this handle when the aim is released.
        view->lastShootParametersView =
            engine::Handle<game::bowhold::LastShootParametersView>(last);
        view->Inject(aim);
    }
    engine::Text* Label(const char* name, const char* text, engine::Text*& out) {
        engine::GameObject* object = world.CreateObject(name, &live->GetTransform());
        out = object->AddComponent<engine::Text>();
        out->SetText(text);
        return out;
    }
    void Drag(float strength, engine::Vec2 direction) {
        // The fields are set before the event is raised: the event carries the direction alone, so
        // a listener that asks the aim for its strength must already find the new one.
        aim->strength = strength;
        aim->direction = direction;
        aim->OnDrag.Invoke(direction);
    }

    std::shared_ptr<HudAim> aim = std::make_shared<HudAim>();
    engine::GameObject* live = nullptr;
    game::bowhold::ShootParametersView* view = nullptr;
    engine::Text* forceLabel = nullptr;
    engine::Text* angleLabel = nullptr;
    engine::Text* lastLabel = nullptr;
};

TEST_F(ShootParametersViewTest, ShownWhileDraggingAndTheReleaseLeavesTheLastShot) {
    // The first frame is what hides the panel and clears the last shot's authored format.
    Frame();
    EXPECT_FALSE(live->ActiveSelf()) << "hidden until a drag";
    EXPECT_EQ(lastLabel->GetText(), "") << "no shot yet";

    aim->OnStart.Invoke();
    EXPECT_TRUE(live->ActiveSelf());
    // 45.6 percent and 30.5 degrees are both cut to whole numbers, 45 and 30.
    Drag(0.456f, Elevation(30.5));
    EXPECT_EQ(forceLabel->GetText(), "45%");
    EXPECT_EQ(angleLabel->GetText(), "30°");
    // Differs from the drag before it, so the last shot's label shows whether the latest values
    // were taken.
    Drag(0.999f, Elevation(-10.2));
    aim->OnEnd.Invoke();
    EXPECT_FALSE(live->ActiveSelf());
    EXPECT_EQ(lastLabel->GetText(), "99% at -10°") << "the values at the release";

    // By now the label reads "99%" and holds no placeholder, so a second shot comes out right only
    // if the format was kept from the beginning.
    aim->OnStart.Invoke();
    Drag(0.2f, Elevation(12.0));
    EXPECT_EQ(forceLabel->GetText(), "20%") << "the format is kept across shots";
}

TEST_F(ShootParametersViewTest, DestroyedItNoLongerListens) {
    Frame();
    // The aim and the last shot's label both outlive the panel, so a leftover subscription would
    // show as a text written at the release.
    world.Destroy(live);
    Frame();
    aim->OnStart.Invoke();
    Drag(0.5f, Elevation(10.0));
    aim->OnEnd.Invoke();
    EXPECT_EQ(lastLabel->GetText(), "");
}

}  // namespace
