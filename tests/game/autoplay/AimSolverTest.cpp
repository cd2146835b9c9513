/*
 * Checks the bot's aiming arithmetic on one fixed rig, with no scene or frames run. Each test
 * builds an `AimSolver` from `LineRig`, changed first where a case needs it, and compares a single
 * step of the aim: elevation, box position along the shooting line, strength, then the stick drag.
 * The solvers share no state, so the tests can run in any order.
 */
#include "game/bowhold/autoplay/AimSolver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::bowhold::autoplay::AimRig;
using game::bowhold::autoplay::AimSolver;

/// A shooting line 40 m long from x = 2 along +x, a box 3 m wide each way.
AimRig LineRig() {
    // Fields not set here keep `AimRig`'s own defaults, so a test that depends on the correction
    // or unit angles sets them itself or relies on those defaults.
    AimRig rig;
    rig.joystickSize = 150.0f;
    rig.joystickThreshold = 15.0f;
    rig.strength = 1.2f;
    rig.minAngle = 5.0f;
    rig.maxAngle = 80.0f;
    rig.closestPoint = {2.0f, 0.0f, 0.0f};
    rig.farthestPoint = {42.0f, 0.0f, 0.0f};
    rig.boxHalfWidth = 3.0f;
    return rig;
}

TEST(AimSolverTest, ElevationHasFullReachAndIsShotUnchanged) {
    struct Case {
        float correction, unitsMin, unitsMax, minAngle, maxAngle, expected;
    };
    // In turn: 45 passes unchanged, 5 is raised to the units' minimum 10, 70 is cut to their
    // maximum 60, and 45 is cut to 30 by the rig's own maximum, which is tighter than the units'.
    for (const Case& c : {Case{45, 10, 60, 5, 80, 45}, Case{5, 10, 60, 5, 80, 10},
                          Case{70, 10, 60, 5, 80, 60}, Case{45, 10, 60, 5, 30, 30}}) {
        AimRig rig = LineRig();
        rig.strengthCorrectionAngle = c.correction;
        rig.unitsMinShootAngle = c.unitsMin;
        rig.unitsMaxShootAngle = c.unitsMax;
        rig.minAngle = c.minAngle;
        rig.maxAngle = c.maxAngle;
        EXPECT_FLOAT_EQ(AimSolver(rig).Elevation(), c.expected) << "correction " << c.correction;
    }
}

TEST(AimSolverTest, TheBoxCentreLandsOverTheTargetAlongTheLine) {
    const AimSolver solver(LineRig());
    // Targets off the line's axis project onto it; those short of or beyond the box's travel
    // stop at its ends.
    struct Case {
        engine::Vec3 target;
        float centreX;
    };
    // With a half width of 3 the centre can travel from 2 + 3 = 5 to 42 - 3 = 39, so targets at 0
    // and 60 stop there.
    for (const Case& c : {Case{{5, 0, 0}, 5}, Case{{20, 1, -4}, 20}, Case{{39, 0, 2}, 39},
                          Case{{0, 0, 0}, 5}, Case{{60, 0, 0}, 39}}) {
        const engine::Vec3 centre = solver.BoxCentre(solver.BoxFraction(c.target));
        EXPECT_NEAR(centre.x, c.centreX, 1e-4f) << "target x " << c.target.x;
        EXPECT_FLOAT_EQ(centre.z, 0.0f);
    }
}

TEST(AimSolverTest, ADegenerateLineKeepsTheBoxAtItsStart) {
    AimRig rig = LineRig();
    rig.farthestPoint = rig.closestPoint;
    EXPECT_EQ(AimSolver(rig).BoxFraction({30, 0, 0}), 0.0f);
    // A 5 m line under a 6 m box leaves a travel of -1 m; the fraction must still be exactly 0.
    rig.farthestPoint = rig.closestPoint + engine::Vec3(5, 0, 0);  // shorter than the box
    EXPECT_EQ(AimSolver(rig).BoxFraction({30, 0, 0}), 0.0f);
}

TEST(AimSolverTest, LowElevationsNeedMoreStrengthForTheSameReach) {
    const AimSolver solver(LineRig());
    EXPECT_FLOAT_EQ(solver.StrengthFor(0.4f, 45.0f), 0.4f);
    // 0.4 / 0.5 = 0.8, while 0.9 / 0.5 = 1.8 is capped at 1.
    EXPECT_FLOAT_EQ(solver.StrengthFor(0.4f, 11.25f), 0.8f);  // correction 0.5
    EXPECT_FLOAT_EQ(solver.StrengthFor(0.9f, 11.25f), 1.0f);  // beyond reach: all it has
}

TEST(AimSolverTest, TheDragStaysOutsideTheDeadZoneAndInsideTheStick) {
    const AimSolver solver(LineRig());
    EXPECT_GT(solver.DragDistance(0.0f), 15.0f);
    EXPECT_LE(solver.DragDistance(1.0f), 150.0f);
    // A strength above 1 must not push the drag past the stick's size.
    EXPECT_LE(solver.DragDistance(2.0f), 150.0f);
}

TEST(AimSolverTest, TheDragGoesDownAndLeftAtTheElevation) {
    const engine::Vec2 offset = AimSolver::DragOffset(30.0f, 100.0f);
    // x = -100 · cos 30° and y = -100 · sin 30°: the pull is opposite to the shot.
    EXPECT_NEAR(offset.x, -86.6025f, 1e-3f);
    EXPECT_NEAR(offset.y, -50.0f, 1e-3f);
}

}  // namespace
