/*
 * Shoots arrows into a wall and checks which animation state they end in. The fixture writes a
 * graph that rests in "Flying" and has a "Stuck" state, plus an arrow template carrying both
 * animators. The single test runs a table of cases through the same wall, log and hit counter, and
 * so resets the counter and the log before each shot.
 */
#include <gtest/gtest.h>

#include <string>

#include "WeaponsFixture.h"
#include "engine/animation/Animator.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowAnimator.h"

namespace {

using game::bowhold::Arrow;
using game::bowhold::ArrowAnimator;

class ArrowAnimatorTest : public weaponstest::ArrowWorldTest {
protected:
    ArrowAnimatorTest() {
        WriteAsset("Clips/Still", R"({"length": 1, "loop": true, "curves": []})");
        WriteAsset("Clips/Quiver", R"({"length": 0.5, "loop": false, "curves": [
            {"path": "Tip", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 5, 0, 0]]}]})");
        WriteAsset("Clips/Arrow.controller", R"({"layers": [{"name": "Base",
            "defaultState": "Flying", "states": [{"name": "Flying", "clip": "Clips/Still"},
                                                 {"name": "Stuck", "clip": "Clips/Quiver"}]}]})");
        // The extra JSON opens with a comma because it continues the component list that
        // WriteArrow begins.
        WriteArrow("Arrow", "Default",
                   R"(, {"type": "Animator", "id": "animator",
                         "fields": {"controller": "Clips/Arrow.controller"}},
                       {"type": "ArrowAnimator", "id": "arrowAnimator",
                         "fields": {"animator": {"ref": "animator"},
                                    "stuckAnimationName": "Stuck"}})");
    }
};

// One row: the settings given to the arrow, then the state and the log entry expected after it
// sticks.
struct StuckCase {
    const char* name;
    bool shouldPlay;
    const char* stuckAnimationName;
    const char* expectedState;
    bool logsError;
};

TEST_F(ArrowAnimatorTest, StickingPlaysTheStuckStateWhenAsked) {
    Wall({0, 0, 0}, {20, 0.5f, 20});
    const StuckCase cases[] = {
        {"plays", true, "Stuck", "Stuck", false},
        {"not asked", false, "Stuck", "Flying", false},
        {"no such state", true, "Shaking", "Flying", true},
    };
    for (const StuckCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Sink().Clear();
        stuck = 0;
        Arrow& arrow = MakeArrow("Arrow");
        // The arrow's link to its animator is set by hand, before the frame and the shot.
        arrow.arrowAnimator = arrow.GetComponent<ArrowAnimator>();
        arrow.shouldPlayStuckAnimation = c.shouldPlay;
        arrow.arrowAnimator->stuckAnimationName = c.stuckAnimationName;
        Frame();
        arrow.Shoot({0, -1, 0}, 5);
        Frames(60);
        // Proves that the arrow hit, so "Flying" below means the animation was held back and not
        // that the shot missed.
        EXPECT_EQ(stuck, 1);
        auto* animator = arrow.GetComponent<engine::Animator>();
        EXPECT_EQ(animator->CurrentStateName(), c.expectedState);
        EXPECT_EQ(log.Sink().Contains(engine::LogLevel::Error, "cannot play its stuck animation"),
                  c.logsError);
        // Removes the arrow, with a frame to complete it, so the next one meets a bare wall.
        world.Destroy(&arrow.GetGameObject());
        Frame();
    }
}

}  // namespace
