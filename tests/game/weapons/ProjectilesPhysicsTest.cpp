/*
 * These tests check the projectile formulas against hand-worked numbers and against each other:
 * the speed and time computed for a target are put back into the position formula, which must then
 * return the target. They also cover the cases where the algebra breaks down, such as a vertical
 * shot or a target that no speed can reach. The last test checks where gravity comes from when the
 * caller passes none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ManualEngine.h"
#include "engine/physics/Physics.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace {

using engine::Vec3;
using game::bowhold::ProjectilesPhysics;

constexpr float kG = -9.81f;

// With 20 m across, 10 m down and 45 degrees, the squared speed is 9.81 * 400 / (2 * 0.5 * 30) =
// 130.8, so the speed is 11.44. The time is 20 / (11.44 * 0.7071) = 2.47 s.
TEST(ProjectilesPhysicsTest, StartSpeedAndFlightTimeReachTheTarget) {
    Vec3 shoot{0, 10, 0};
    Vec3 target{20, 0, 0};
    float speed = ProjectilesPhysics::GetStartSpeed(shoot, target, 45, kG);
    EXPECT_NEAR(speed, 11.44f, 0.005f);
    float time = ProjectilesPhysics::GetFlightTime(shoot, target, 45, kG);
    EXPECT_NEAR(time, 2.47f, 0.005f);
    // The flight of that speed passes through the target at that time, also off the x axis.
    Vec3 along = ProjectilesPhysics::GetPosition(shoot, {1, 1, 0}, speed, time, kG);
    EXPECT_NEAR(glm::length(along - target), 0.0f, 1e-3f);
    // Its horizontal distance is also 20, as 12 and 16 make a 3-4-5 triangle, so the same speed
    // and time must serve.
    Vec3 sideways{12, 0, 16};
    float turned = ProjectilesPhysics::GetStartSpeed(shoot, sideways, 45, kG);
    EXPECT_FLOAT_EQ(turned, speed);
    Vec3 landed = ProjectilesPhysics::GetPosition(shoot, {0.6f, 1, 0.8f}, turned, time, kG);
    EXPECT_NEAR(glm::length(landed - sideways), 0.0f, 1e-3f);
}

// Such a direction has no horizontal part, and x and z must stay exactly on the launch point
// instead of turning into NaN.
TEST(ProjectilesPhysicsTest, VerticalShotMovesOnlyVertically) {
    Vec3 shoot{3, 2, -4};
    EXPECT_EQ(ProjectilesPhysics::GetPosition(shoot, {0, 1, 0}, 10, 0, kG), shoot);
    // The length of the direction must not matter: both give 2 + 10 - 4.905 = 7.095 after one
    // second.
    for (Vec3 up : {Vec3(0, 1, 0), Vec3(0, 5, 0)}) {
        Vec3 p = ProjectilesPhysics::GetPosition(shoot, up, 10, 1, kG);
        EXPECT_FLOAT_EQ(p.x, shoot.x);
        EXPECT_FLOAT_EQ(p.z, shoot.z);
        EXPECT_NEAR(p.y, 2 + 10 - 9.81f / 2, 1e-4f);
    }
    // Straight down: the launch speed adds to the fall.
    EXPECT_NEAR(ProjectilesPhysics::GetPosition(shoot, {0, -1, 0}, 10, 1, kG).y, 2 - 10 - 9.81f / 2,
                1e-3f);
}

struct CheckedCase {
    const char* name;
    Vec3 target;
    float angle;
    bool reachable;
};

// A speed exists only if the target lies below the straight launch line. On the line the divisor
// is zero, and above it the squared speed is negative, so the raw result is not finite and the
// fallback is returned.
TEST(ProjectilesPhysicsTest, CheckedStartSpeedFallsBackWhenNoSpeedReaches) {
    const Vec3 shoot{0, 10, 0};
    const float fallback = 40;
    // The flat launch needs sqrt(9.81 * 400 / 2), about 44.3, which is more than the fallback of
    // 40. The fallback replaces a missing speed and does not cap a valid one.
    const CheckedCase cases[] = {
        {"below the launch line", {20, 0, 0}, 45, true},
        {"below a flat launch", {20, 9, 0}, 0, true},
        {"on the launch line", {20, 10, 0}, 0, false},
        {"above the launch line", {20, 15, 0}, 0, false},
        {"above a steep launch line", {20, 35, 0}, 45, false},
        {"the launch point itself", {0, 10, 0}, 30, false},
    };
    for (const CheckedCase& c : cases) {
        SCOPED_TRACE(c.name);
        float raw = ProjectilesPhysics::GetStartSpeed(shoot, c.target, c.angle, kG);
        float checked =
            ProjectilesPhysics::GetCheckedStartSpeed(shoot, c.target, c.angle, fallback, kG);
        EXPECT_EQ(std::isfinite(raw), c.reachable);
        EXPECT_TRUE(std::isfinite(checked));
        EXPECT_EQ(checked, c.reachable ? raw : fallback);
    }
}

TEST(ProjectilesPhysicsTest, GravityIsTheCurrentWorlds) {
    // Read before this test makes a physics world, so this is the default value.
    EXPECT_FLOAT_EQ(ProjectilesPhysics::GravityY(), -9.81f);
    engine::ScopedLogCapture log;
    engine::Engine engine{enginetest::ManualOptions()};
    engine::PhysicsWorld physics{engine};
    physics.SetGravity({0, -20, 0});
    EXPECT_FLOAT_EQ(ProjectilesPhysics::GravityY(), -20.0f);
    // Gravity is left out of the call, so the world's -20 applies: a level shot drops 0.5 * 20 =
    // 10 m in one second.
    Vec3 p = ProjectilesPhysics::GetPosition({0, 0, 0}, {1, 0, 0}, 10, 1);
    EXPECT_NEAR(p.y, -10.0f, 1e-4f);
}

}  // namespace
