#include <gtest/gtest.h>

#include "WeaponsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Template.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowRotation.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace {

using engine::Vec3;
using game::bowhold::Arrow;
using game::bowhold::ProjectilesPhysics;

class ArrowFlightTest : public weaponstest::ArrowWorldTest {
protected:
    ArrowFlightTest() { WriteArrow("Arrow", "Default"); }
    Arrow& MakeArrow() { return ArrowWorldTest::MakeArrow("Arrow"); }
};

TEST_F(ArrowFlightTest, WaitsAtTheBowThenFliesTheClosedFormArc) {
    bow->GetTransform().SetPosition({0, 3, 0});
    Arrow& arrow = MakeArrow();
    Frames(5);
    // While it waits it follows the bow, and the bow's move does not add to the shot.
    bow->GetTransform().SetPosition({0, 5, 0});
    Frames(5);
    EXPECT_EQ(arrow.GetTransform().Position(), Vec3(0, 5, 0));

    const Vec3 direction{2, 2, 1};
    arrow.Shoot(direction * 3.0f, 15);
    EXPECT_EQ(arrow.GetTransform().GetParent(), nullptr);
    for (int step = 1; step <= 60; ++step) {
        Frame();
        float t = 0.02f * static_cast<float>(step);
        Vec3 expected = ProjectilesPhysics::GetPosition({0, 5, 0}, direction, 15, t);
        // The step integrates velocity first: it runs ahead of the curve by g dt t / 2 at most.
        ASSERT_NEAR(glm::length(arrow.GetTransform().Position() - expected), 0.0f,
                    0.5f * 9.81f * 0.02f * t + 1e-3f)
            << "after " << t << " s";
        Vec3 heading = arrow.GetTransform().Forward();
        EXPECT_GT(glm::dot(heading, glm::normalize(Body(arrow).Velocity())), 0.9999f);
    }
    EXPECT_EQ(stuck, 0);
}

TEST_F(ArrowFlightTest, ZeroDirectionDropsTheArrowAndTheGroundStillSticksIt) {
    engine::BoxCollider* ground = Wall({0, 0, 0}, {20, 0.5f, 20});
    Arrow& arrow = MakeArrow();
    Frame();
    arrow.Shoot({0, 0, 0}, 50);
    Frames(10);
    EXPECT_NEAR(Body(arrow).Velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Body(arrow).Velocity().z, 0.0f, 1e-5f);
    EXPECT_NEAR(Body(arrow).Velocity().y, -9.81f * 0.2f, 1e-3f);

    Frames(60);
    EXPECT_EQ(stuck, 1);
    EXPECT_TRUE(arrow.IsStuck());
    EXPECT_EQ(arrow.GetTransform().GetParent(), &ground->GetTransform());
    EXPECT_TRUE(Body(arrow).isKinematic);
    EXPECT_FALSE(Body(arrow).useGravity);
    EXPECT_FALSE(arrow.arrowRotation->IsRunning());
    // Stuck where it landed: it no longer falls, and a second contact sticks nothing again.
    Vec3 landed = arrow.GetTransform().Position();
    EXPECT_LT(landed.y, 1.2f);
    Frames(20);
    EXPECT_EQ(arrow.GetTransform().Position(), landed);
    EXPECT_EQ(stuck, 1);
}

TEST_F(ArrowFlightTest, FastArrowHitsAThinCollider) {
    engine::BoxCollider* wall = Wall({10, 5, 0}, {0.2f, 4, 4});
    Arrow& arrow = MakeArrow();
    Frame();
    arrow.Shoot({1, 0, 0}, 60);
    Frames(30);
    EXPECT_EQ(stuck, 1);
    EXPECT_EQ(arrow.GetTransform().GetParent(), &wall->GetTransform());
    float x = arrow.GetTransform().Position().x;
    EXPECT_GT(x, 8.5f);
    EXPECT_LT(x, 10.2f);
}

}  // namespace
