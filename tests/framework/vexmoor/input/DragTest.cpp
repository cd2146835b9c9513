#include <gtest/gtest.h>

#include "framework/vexmoor/input/Drag.h"
#include "framework/vexmoor/input/Swipe.h"

namespace {

using engine::Vec2;
using vexmoor::input::Drag;
using vexmoor::input::Swipe;
using vexmoor::input::SwipeDirection;

TEST(DragTest, RotationsAreSignedCounterClockwiseAndZeroOnThePoint) {
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 to;
        float degrees;
    };
    const Case cases[] = {
        {"quarter turn counter-clockwise", {10, 0}, {0, 10}, 90},
        {"quarter turn clockwise", {0, 10}, {10, 0}, -90},
        {"half turn counts as positive", {10, 0}, {-10, 0}, 180},
        {"same direction", {10, 0}, {30, 0}, 0},
        {"from the point itself", {0, 0}, {0, 10}, 0},
    };
    const Vec2 point(0, 0);
    for (const Case& c : cases) {
        // Overall: start -> current; delta: previous -> current.
        const Drag overall(c.to, {99, 99}, c.from);
        const Drag delta(c.to, c.from, {99, 99});
        EXPECT_NEAR(overall.GetOverallRotation(point), c.degrees, 1e-3f) << c.name;
        EXPECT_NEAR(delta.GetDeltaRotation(point), c.degrees, 1e-3f) << c.name;
    }
    EXPECT_NEAR(Drag({6, 5}, {5, 5}, {5, 6}).GetOverallRotation({5, 5}), -90.0f, 1e-3f)
        << "measured about the given point";
}

TEST(DragTest, TextFormNamesEveryVector) {
    const Drag drag = Drag::UpdateDrag(Drag::CreateInitialDrag({1, 2}, {3, 4}), {5.5f, -6});
    EXPECT_EQ(drag.ToString(),
              "(DragInfo) start position: (3.00, 4.00), previous position: (1.00, 2.00), "
              "current position: (5.50, -6.00), delta: (4.50, -8.00), overall delta: (2.50, "
              "-10.00)");
}

TEST(SwipeTest, DirectionsShareFlagsAndPrintTheirNames) {
    const Swipe swipe(SwipeDirection::UpRight);
    EXPECT_TRUE(swipe.CheckDirection(SwipeDirection::Up));
    EXPECT_TRUE(swipe.CheckDirection(SwipeDirection::DownRight));
    EXPECT_FALSE(swipe.CheckDirection(SwipeDirection::DownLeft));
    EXPECT_EQ(swipe.ToString(), "UpRight");
    EXPECT_EQ(SwipeDirection::Down | SwipeDirection::Left, SwipeDirection::DownLeft);
}

}  // namespace
