/*
 * Checks how the joystick turns a provider's drag into a knob position and a value of length at
 * most one, and how its started and dragging states part ways. The fake provider supplies the
 * drag; the fixture's subscriptions record start, drag and end in one list and the values in
 * another. Initialize must come after Inject, and it leaves the joystick enabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/vexmoor/input/FakeInputProvider.h"
#include "framework/vexmoor/input/Joystick.h"

namespace {

using engine::Vec2;

class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() {
        joystick.Inject(provider);
        joystick.Initialize();
        // Size is the knob's greatest distance from the start and Threshold the radius of the dead
        // zone.
        joystick.Size = 100.0f;
        joystick.Threshold = 10.0f;
        subs.push_back(joystick.OnStart.Subscribe([this] { notes.push_back("start"); }));
        subs.push_back(joystick.OnEnd.Subscribe([this] { notes.push_back("end"); }));
        subs.push_back(joystick.OnDrag.Subscribe([this](Vec2 v) {
            notes.push_back("drag");
            values.push_back(v);
        }));
    }

    std::shared_ptr<inputtest::FakeInputProvider> provider =
        std::make_shared<inputtest::FakeInputProvider>();
    vexmoor::input::Joystick joystick;
    std::vector<std::string> notes;
    std::vector<Vec2> values;
    std::vector<engine::Subscription> subs;
};

using Notes = std::vector<std::string>;

TEST_F(JoystickTest, TheKnobStaysInsideTheStickAndIsStillInTheDeadZone) {
    struct Case {
        const char* name;
        Vec2 to;
        Vec2 position;
        Vec2 value;
    };
    // Both dead-zone points are exactly 10 from the start, so the rim itself still gives zero. At
    // 50 the value is 50 / 100, with no allowance for the dead zone. The offset (-300, -400) is
    // 500 long and is cut to 100, giving (-60, -80) and the value (-0.6, -0.8).
    const Case cases[] = {
        {"inside the dead zone", {206, 208}, {206, 208}, {0, 0}},
        {"on the dead zone's rim", {210, 200}, {210, 200}, {0, 0}},
        {"half way out", {200, 250}, {200, 250}, {0, 0.5f}},
        {"far beyond the rim", {200 - 300, 200 - 400}, {200 - 60, 200 - 80}, {-0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        provider->Start({200, 200});
        // Cleared after Start, so that the count below covers the move alone.
        values.clear();
        provider->Move(c.to);
        ASSERT_EQ(values.size(), 1u) << c.name << ": every move reports, the dead zone too";
        EXPECT_NEAR(joystick.Position.x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(joystick.Position.y, c.position.y, 1e-3f) << c.name;
        EXPECT_NEAR(values[0].x, c.value.x, 1e-5f) << c.name;
        EXPECT_NEAR(values[0].y, c.value.y, 1e-5f) << c.name;
        EXPECT_LE(glm::length(values[0]), 1.0f + 1e-6f) << c.name;
        provider->End();
    }
}

TEST_F(JoystickTest, ADragStartsAtItsStartAndEndsOnce) {
    provider->Move({5, 5});
    EXPECT_EQ(notes, Notes{}) << "moves before a start are ignored";
    provider->Start({50, 60});
    EXPECT_EQ(joystick.StartPosition, Vec2(50, 60));
    EXPECT_EQ(joystick.Position, Vec2(50, 60));
    EXPECT_TRUE(joystick.IsDragging());
    provider->Move({70, 60});
    provider->End();
    // The drag is already over, so a second end reaches no listener.
    provider->End();
    EXPECT_EQ(notes, (Notes{"start", "drag", "end"}));
    EXPECT_FALSE(joystick.IsStarted());
}

TEST_F(JoystickTest, EnablingOrDisablingTwiceChangesNothing) {
    joystick.Enable();  // already enabled by Initialize
    joystick.Enable();
    provider->Start({0, 0});
    provider->Move({50, 0});
    EXPECT_EQ(notes, (Notes{"start", "drag"})) << "each handler runs once per event";

    // Enabling is a state and not a count: one Disable undoes three Enables, and the second
    // Disable finds no drag left to end.
    joystick.Disable();
    joystick.Disable();
    EXPECT_EQ(notes, (Notes{"start", "drag", "end"})) << "one end for the cut-off drag";
    EXPECT_FALSE(joystick.IsEnabled());
    provider->Move({60, 0});
    provider->Start({0, 0});
    EXPECT_EQ(notes.size(), 3u) << "one Disable after repeated Enables disables";
}

// Dragging is what listeners have been told, started is whether the provider's drag is still open.
// Disable clears only the first, so after Enable the next move reports a drag without a new start.
TEST_F(JoystickTest, DisableEndsTheDragButKeepsItStarted) {
    provider->Start({0, 0});
    joystick.Disable();
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_TRUE(joystick.IsStarted());
    joystick.Enable();
    provider->Move({30, 0});
    EXPECT_EQ(notes, (Notes{"start", "end", "drag"}))
        << "the started drag's moves are taken again after Enable";
    provider->End();
    EXPECT_EQ(notes.back(), "end");
}

TEST_F(JoystickTest, EndDragEndsForTheListenersOnly) {
    provider->Start({0, 0});
    // Unlike Disable, this leaves the joystick listening, so the next move is reported with no
    // Enable in between.
    joystick.EndDrag();
    EXPECT_FALSE(joystick.IsDragging());
    EXPECT_TRUE(joystick.IsStarted());
    provider->Move({40, 0});
    EXPECT_EQ(notes, (Notes{"start", "end", "drag"}));
}

}  // namespace
