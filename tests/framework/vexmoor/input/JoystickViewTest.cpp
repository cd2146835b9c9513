/*
 * Places a joystick view in a small world and checks what it draws: the stretch, direction, alpha
 * and screen position of a span and a marker. Input goes from the fake provider through a real
 * joystick to the view, and a frame is run before reading anything the view updates per frame. The
 * last test loads the view from a template to see a bad field refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "framework/vexmoor/input/FakeInputProvider.h"
#include "framework/vexmoor/input/Joystick.h"
#include "framework/vexmoor/input/JoystickView.h"
#include "framework/vexmoor/input/Registration.h"

namespace {

using engine::Vec2;
using engine::Vec3;

/// An origin the test moves.
class MovableOrigin : public vexmoor::input::JoystickPositionProvider {
public:
    Vec2 origin{0, 0};
    // Answering true has the view ask for the origin again as it runs, so a test can move it
    // between frames.
    bool RequiresUpdating() const override { return true; }
    Vec2 GetOriginPosition() override { return origin; }
};

/// A view with a span 100 high, an origin marker and one image on each, over a joystick fed by
/// a fake provider; the joystick's drags start at (500, 300).
class JoystickViewTest : public enginetest::ManualEngineTest {
protected:
    JoystickViewTest() {
        joystick->Inject(provider);
        joystick->Initialize();
        span = AddRect("Span", {40, 100});
        marker = AddRect("Marker", {16, 16});
        engine::GameObject* object = world.CreateObject("Joystick");
        view = object->AddComponent<vexmoor::input::JoystickView>();
        // The view's fields are set before the first frame, in which it passes size and threshold
        // on to the joystick.
        view->size = 120.0f;
        view->threshold = 8.0f;
        view->span = engine::Handle<engine::RectTransform>(span);
        view->originMarker = engine::Handle<engine::RectTransform>(marker);
        // Span comes first, so Alpha(0) is the span's image and Alpha(1) the marker's.
        for (engine::RectTransform* rect : {span, marker}) {
            auto* image = rect->GetGameObject().AddComponent<engine::UiImage>();
            view->images.emplace_back(image);
        }
        view->Inject(joystick);
    }

    engine::RectTransform* AddRect(const char* name, const Vec2& size) {
        auto* rect = world.CreateObject(name)->AddComponent<engine::RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }
    // A rect's local (0, 0) is its pivot, so this gives the pivot's place on a 1280 by 720 screen.
    Vec2 PivotOnScreen(const engine::RectTransform* rect) const {
        return engine::PlaceObject(rect->GetGameObject(), {1280, 720}).LocalToScreen({0, 0});
    }
    float Alpha(size_t index) const { return view->images[index]->GetColor().a; }
    float SpanScaleX() const { return span->GetTransform().LocalScale().x; }
    // Turns the x axis by the rect's rotation, which gives the way the rect points as a unit
    // vector.
    Vec3 Turned(const engine::RectTransform* rect) const {
        return rect->GetTransform().LocalRotation() * Vec3(1, 0, 0);
    }

    std::shared_ptr<inputtest::FakeInputProvider> provider =
        std::make_shared<inputtest::FakeInputProvider>();
    std::shared_ptr<vexmoor::input::Joystick> joystick =
        std::make_shared<vexmoor::input::Joystick>();
    engine::RectTransform* span = nullptr;
    engine::RectTransform* marker = nullptr;
    vexmoor::input::JoystickView* view = nullptr;
};

TEST_F(JoystickViewTest, TheSpanStretchesWithTheKnobsDistanceFromScaleOne) {
    Frame();
    EXPECT_EQ(joystick->Size, 120.0f) << "the view sets up the joystick";
    EXPECT_EQ(joystick->Threshold, 8.0f);
    struct Case {
        float distance;
        float scale;
    };
    // spanCoef 4 and a span 100 high: distance / 100 * 4, at least 1.
    for (const Case c : {Case{10, 1}, Case{25, 1}, Case{50, 2}, Case{100, 4}}) {
        // All distances are below the size of 120, so the knob is not held back. A distance of 10
        // would give 0.4 and is raised to 1, 25 gives exactly 1, and 50 gives 2.
        provider->Start({500, 300});
        provider->Move({500 + c.distance, 300});
        Frame();
        EXPECT_FLOAT_EQ(view->SpanScale(), c.scale) << c.distance;
        EXPECT_FLOAT_EQ(SpanScaleX(), c.scale) << c.distance;
        provider->End();
    }
}

TEST_F(JoystickViewTest, ShownWhileDraggingTurnedFromTheKnobAndHiddenAfter) {
    Frame();
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(Alpha(1), 0.0f);
    provider->Start({500, 300});
    // No frame has run since Start: showing happens at once in the start event, while hiding is
    // given frames to finish.
    EXPECT_EQ(Alpha(0), 1.0f);
    provider->Move({500, 360});  // knob straight above the origin
    Frame();
    const Vec3 spanWay = Turned(span);
    const Vec3 markerWay = Turned(marker);
    EXPECT_NEAR(spanWay.x, 0.0f, 1e-5f);
    EXPECT_NEAR(spanWay.y, -1.0f, 1e-5f) << "the span points away from the knob";
    EXPECT_NEAR(markerWay.y, 1.0f, 1e-5f) << "the marker points at the knob";

    provider->End();
    // Enough frames for the alpha and the stretch to run back to their resting values.
    Frames(20);
    EXPECT_NEAR(Alpha(0), 0.0f, 1e-6f);
    EXPECT_NEAR(Alpha(1), 0.0f, 1e-6f);
    EXPECT_NEAR(SpanScaleX(), 1.0f, 1e-6f) << "shrunk back";
    EXPECT_EQ(view->images[0]->GetColor().r, 1.0f) << "only the alpha changes";
}

TEST_F(JoystickViewTest, AnInvisibleViewStaysHidden) {
    view->isVisible = false;
    Frame();
    provider->Start({500, 300});
    // At a distance of 100 a visible view would stretch to 4, so a scale of 1 shows that nothing
    // is drawn or stretched.
    provider->Move({600, 300});
    Frame();
    EXPECT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(SpanScaleX(), 1.0f);
}

TEST_F(JoystickViewTest, AnOriginOfItsOwnIsFollowedAndTheDrawingKeepsTheSticksDirection) {
    auto* origin = world.CreateObject("Bow")->AddComponent<MovableOrigin>();
    origin->origin = {200, 500};
    view->positionProvider = engine::Handle<vexmoor::input::JoystickPositionProvider>(origin);
    Frame();
    provider->Start({900, 300});
    // Seen from the drawn origin at (200, 500) the knob lies mostly to the right, but from the
    // stick's own start it is straight down. The vertical directions below therefore prove that
    // the stick's start is used for turning.
    provider->Move({900, 240});  // pulled straight down, far from the drawn origin
    Frame();
    for (const engine::RectTransform* rect : {span, marker}) {
        EXPECT_NEAR(PivotOnScreen(rect).x, 200.0f, 1e-3f);
        EXPECT_NEAR(PivotOnScreen(rect).y, 500.0f, 1e-3f);
    }
    EXPECT_NEAR(Turned(span).y, 1.0f, 1e-5f) << "against the pull, where the volley goes";
    EXPECT_NEAR(Turned(marker).y, -1.0f, 1e-5f);

    // Only the origin changes here, with no input event, so the new place can come only from the
    // frame.
    origin->origin = {260, 520};
    Frame();
    EXPECT_NEAR(PivotOnScreen(span).x, 260.0f, 1e-3f) << "placed again every frame";
    EXPECT_NEAR(PivotOnScreen(marker).y, 520.0f, 1e-3f);
}

TEST_F(JoystickViewTest, ADeadZoneAsWideAsTheStickIsRefusedByName) {
    // The template names its component by type, so the type must be registered before Instantiate.
    vexmoor::input::RegisterInputComponents();
    // Equal values are the limit case: the threshold must be smaller than the size.
    const auto text = nlohmann::json::parse(R"({"name": "Joystick", "components": [
        {"type": "JoystickView", "fields": {"size": 20, "threshold": 20}}]})");
    try {
        engine::Template::FromObject(text, "Joystick.json")->Instantiate(world);
        FAIL() << "a dead zone as wide as the stick was accepted";
    } catch (const engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("threshold"), std::string::npos) << e.what();
    }
}

}  // namespace
