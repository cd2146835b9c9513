/*
 * Steps small physics scenes at a fixed 0.02 s and compares the results with numbers worked out by
 * hand, from free fall and force modes to triggers, queries, layers and fast bodies. A test places
 * its shapes with Ball and Shape, reaches a ball's rigidbody through BodyOf, advances time with
 * Steps and then reads transforms, velocities, query results or a journal of notices. Where a
 * collider or body setting is changed after creation, the collider is switched off and on, or
 * refreshed, before the next step or query. Gravity is on unless a test sets it to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::ForceMode;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using physicstest::PhysicsTest;

TEST_F(PhysicsTest, FallsUnderGravityAsTheClosedFormSays) {
    SphereCollider* ball = Ball("ball", {0, 100, 0});
    SphereCollider* floating = Ball("floating", {5, 100, 0});
    // Ball has already returned, so the collider leaves and rejoins below with the flag in place
    // before the first step.
    BodyOf(floating).useGravity = false;
    floating->SetEnabled(false);
    floating->SetEnabled(true);

    Steps(50);
    // 50 steps make t = 1 s: the speed must be -9.81 and the closed-form height 95.095. Stepping
    // drops 9.81 * 0.0004 * 1275 = 5.003 m instead of 4.905, which uses up the 0.098 tolerance,
    // hence the extra 1e-3.
    const float t = 50 * 0.02f;
    EXPECT_NEAR(BodyOf(ball).Velocity().y, -9.81f * t, 1e-3f);
    // The step integrates velocity first: the drop runs ahead of g t²/2 by at most g dt t / 2.
    float closedForm = 100 - 0.5f * 9.81f * t * t;
    EXPECT_NEAR(ball->GetTransform().Position().y, closedForm, 0.5f * 9.81f * 0.02f * t + 1e-3f);
    // Compared exactly: with neither gravity nor velocity a body must not drift even by rounding.
    EXPECT_EQ(floating->GetTransform().Position(), Vec3(5, 100, 0));

    // Removing gravity ends the acceleration but keeps the speed already gained.
    physics.SetGravity({0, 0, 0});
    Vec3 before = BodyOf(ball).Velocity();
    Steps(5);
    EXPECT_NEAR(BodyOf(ball).Velocity().y, before.y, 1e-4f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirOwnMeasure) {
    physics.SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        float expected;  // x velocity after one step of a 2 kg body pushed by 4 along x
    };
    // Force is divided by mass and scaled by the step (0.04), Acceleration skips the mass (0.08),
    // Impulse skips the step (2), and VelocityChange skips both (4).
    const Case cases[] = {{ForceMode::Force, 4.0f / 2 * 0.02f},
                          {ForceMode::Acceleration, 4.0f * 0.02f},
                          {ForceMode::Impulse, 4.0f / 2},
                          {ForceMode::VelocityChange, 4.0f}};
    std::vector<SphereCollider*> balls;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Ten metres apart, the balls cannot touch, so each velocity comes from its own push
        // alone.
        balls.push_back(Ball("ball" + std::to_string(i), {float(i) * 10, 0, 0}));
        BodyOf(balls.back()).AddForce({4, 0, 0}, cases[i].mode);
    }
    Steps(1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(BodyOf(balls[i]).Velocity().x, cases[i].expected, 1e-4f) << "case " << i;
    // A force lasts one step only.
    Steps(1);
    // A force that was still applied in the second step would give 0.08 here instead of 0.04.
    EXPECT_NEAR(BodyOf(balls[0]).Velocity().x, cases[0].expected, 1e-4f);
}

TEST_F(PhysicsTest, ForceOffTheCentreTurnsTheBody) {
    physics.SetGravity({0, 0, 0});
    SphereCollider* ball = Ball("ball", {0, 0, 0});
    // The torque is r x F = (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), so the spin must be negative
    // about y and zero about x. The same impulse of 1 also moves the 2 kg body at 0.5 along z.
    BodyOf(ball).AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    Vec3 spin = BodyOf(ball).AngularVelocity();
    EXPECT_LT(spin.y, -0.1f);
    EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(BodyOf(ball).Velocity().z, 0.5f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
    physics.SetGravity({0, 0, 0});
    auto* paddle = Shape<BoxCollider>("paddle", {0, 0, 0});
    // The rigidbody arrives after the collider, so the collider rejoins below as part of a
    // kinematic body.
    paddle->GetGameObject().AddComponent<Rigidbody>()->isKinematic = true;
    paddle->SetEnabled(false);
    paddle->SetEnabled(true);
    SphereCollider* ball = Ball("ball", {3, 0, 0});

    // The transform is written before each step, 0.1 m at a time. The paddle's front face starts
    // at 0.5 and meets the ball's near edge at 2.5 after 20 steps, which leaves 20 more for
    // pushing.
    for (int i = 1; i <= 40; ++i) {
        paddle->GetTransform().SetPosition({0.1f * float(i), 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(paddle->GetTransform().Position().x, 4.0f, 1e-5f);
    // A ray straight down at x = 4 shows that the collision shape moved too, not just the
    // transform.
    auto hit = physics.Raycast({4, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, paddle);
    // The paddle's front face ends at 4.5, so a ball centre beyond it was pushed ahead and not
    // passed through.
    EXPECT_GT(ball->GetTransform().Position().x, 4.5f);
    EXPECT_GT(BodyOf(ball).Velocity().x, 0.0f);
}

TEST_F(PhysicsTest, TriggerNoticesComeOnTheExactStep) {
    physics.SetGravity({0, 0, 0});
    auto* zone = Shape<BoxCollider>("zone", {0, 0, 0});
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    // 0.1 m per step; the sphere's edge reaches the box at x = -1.5 and leaves it at 1.5.
    SphereCollider* ball = Ball("ball", {-3.05f, 0, 0});
    BodyOf(ball).SetVelocity({5, 0, 0});

    std::vector<std::string> journal;
    auto note = [&](const char* kind) {
        // The kind is captured by value because the parameter is gone once note returns; the step
        // count is read when the notice arrives.
        return [&, kind](Collider& other) {
            journal.push_back(std::string(kind) + " " + other.GetGameObject().GetName() + " " +
                              std::to_string(steps));
        };
    };
    engine::Subscription enter = zone->onTriggerEnter.Subscribe(note("enter"));
    engine::Subscription exit = zone->onTriggerExit.Subscribe(note("exit"));
    int stays = 0;
    int firstStay = -1;
    engine::Subscription stay = zone->onTriggerStay.Subscribe([&](Collider&) {
        if (stays++ == 0)
            firstStay = steps;
    });

    Steps(60);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter ball 16", "exit ball 46"}));
    // Stay starts on the step after enter and ends on the step before exit, 17 to 45 inclusive,
    // which makes 29 notices.
    EXPECT_EQ(firstStay, 17);
    EXPECT_EQ(stays, 45 - 17 + 1);
    // The trigger never stopped the ball.
    EXPECT_NEAR(BodyOf(ball).Velocity().x, 5.0f, 1e-4f);
}

TEST_F(PhysicsTest, ColliderDestroyedByATriggerListenerLeavesQuietly) {
    auto* zone = Shape<SphereCollider>("zone", {0, 0, 0});
    zone->isTrigger = true;
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    SphereCollider* first = Ball("first", {0.2f, 0, 0});
    SphereCollider* second = Ball("second", {-0.2f, 0, 0});
    std::vector<std::string> seen;
    // Both balls overlap the zone in the first step. Handling the first notice switches off the
    // second ball while its own enter is still due, and that enter must then be dropped.
    engine::Subscription enter = zone->onTriggerEnter.Subscribe([&](Collider& other) {
        seen.push_back(other.GetGameObject().GetName());
        second->SetEnabled(false);
    });
    engine::Subscription exit = zone->onTriggerExit.Subscribe(
        [&](Collider& other) { seen.push_back("exit " + other.GetGameObject().GetName()); });
    Steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    // Removing the ball that did enter must not raise an exit either, not even in later steps.
    world.Destroy(&first->GetGameObject());
    Steps(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST_F(PhysicsTest, ColliderDestroyedThisFrameIsMetByNothingBeforeItGoes) {
    auto* zone = Shape<SphereCollider>("zone", {0, 0, 0});
    zone->isTrigger = true;
    zone->Refresh();
    // With radius 0.2 at x = 0.3 and -0.3 the balls leave a gap of 0.2 between them, yet both
    // overlap the zone.
    SphereCollider* first = Ball("first", {0.3f, 0, 0}, 0.2f);
    SphereCollider* second = Ball("second", {-0.3f, 0, 0}, 0.2f);
    std::vector<std::string> seen;
    engine::Subscription enter = zone->onTriggerEnter.Subscribe(
        [&](Collider& other) { seen.push_back(other.GetGameObject().GetName()); });
    // Destroyed objects go at the end of the frame; until then they are still in the world.
    world.Destroy(&second->GetGameObject());
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{zone, first}));
    // The ray would meet the destroyed ball at x = -0.5 before the other at 0.1, so hitting the
    // other one proves that the first was skipped. The trigger zone is passed through as well.
    auto hit = physics.Raycast({-5, 0, 0}, {1, 0, 0}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, first);
    Steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST_F(PhysicsTest, OverlapSphereAnswersInJoinOrder) {
    physics.SetGravity({0, 0, 0});
    auto* far = Shape<SphereCollider>("far", {1.2f, 0, 0});
    auto* near = Shape<BoxCollider>("near", {0.2f, 0, 0}, 3);
    auto* middle = Shape<SphereCollider>("middle", {0, 0.8f, 0});
    Shape<SphereCollider>("outside", {5, 0, 0});

    // The order is that of joining, not of distance: far comes first although it is the most
    // distant match. Asking twice checks that a query does not disturb the order.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{far, near, middle}));
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{far, near, middle}));
    // The mask admits all layers except 3, the layer of near.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f, ~(1u << 3)),
              (std::vector<Collider*>{far, middle}));
    // Rejoining puts a collider last.
    far->SetEnabled(false);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{near, middle}));
    far->SetEnabled(true);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{near, middle, far}));
}

TEST_F(PhysicsTest, RaycastFindsTheNearestSolidCollider) {
    auto* wall = Shape<BoxCollider>("wall", {0, 0, 5});
    auto* back = Shape<BoxCollider>("back", {0, 0, 8});
    auto* zone = Shape<BoxCollider>("zone", {0, 0, 2});
    zone->isTrigger = true;
    zone->SetEnabled(false);
    zone->SetEnabled(true);

    // The direction has length 2, but the distance still comes back in metres: 4.5 to the wall's
    // front face, not 2.25. The trigger at z = 2 lies in the path and is ignored.
    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 2}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, wall);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    // A range of 4 ends short of the face at 4.5, and a zero direction gives no hit instead of an
    // error.
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f).has_value());
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, 20).has_value());
    wall->GetGameObject().SetActive(false);
    hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, back);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhatMeets) {
    // Half a metre down and one metre thick, the ground has its top at y = 0, so a resting ball of
    // radius 0.5 has its centre at 0.5.
    auto* ground = Shape<BoxCollider>("ground", {0, -0.5f, 0}, 2);
    ground->size = {20, 1, 20};
    ground->SetEnabled(false);
    ground->SetEnabled(true);
    // The pair is set as (1, 2) and read as (2, 1), since order must not matter; layer 1 against
    // itself stays allowed.
    physics.SetLayersCollide(1, 2, false);
    EXPECT_FALSE(physics.LayersCollide(2, 1));
    EXPECT_TRUE(physics.LayersCollide(1, 1));
    SphereCollider* ghost = Ball("ghost", {0, 1, 0}, 0.5f, 1);
    SphereCollider* solid = Ball("solid", {3, 1, 0}, 0.5f, 0);
    // Two seconds of free fall cover about 19.6 m, so a ball that misses the ground is far below
    // -5 by then.
    Steps(100);
    EXPECT_LT(ghost->GetTransform().Position().y, -5.0f);
    EXPECT_NEAR(solid->GetTransform().Position().y, 0.5f, 0.05f);

    // Allowing the pair again holds the next body that arrives.
    physics.SetLayersCollide(1, 2, true);
    SphereCollider* late = Ball("late", {-3, 1, 0}, 0.5f, 1);
    Steps(100);
    EXPECT_NEAR(late->GetTransform().Position().y, 0.5f, 0.05f);

    try {
        // Layers run from 0 to 31. FAIL is reached only if 32 does not throw, and the last check
        // shows that 31 is still accepted.
        physics.SetLayersCollide(0, 32, true);
        FAIL() << "layer 32 was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("outside 0-31"), std::string::npos);
    }
    EXPECT_TRUE(physics.LayersCollide(0, 31));
}

TEST_F(PhysicsTest, FastSmallArrowDoesNotPassThroughAThinWall) {
    physics.SetGravity({0, 0, 0});
    // One step covers 0.6, 1.2 or 2.4 m, far more than the 0.05 m wall, so testing only the end
    // positions of steps could miss it. Even the slowest arrow would travel 12 m in 20 steps, well
    // past the wall at x = 5.
    for (float speed : {30.0f, 60.0f, 120.0f}) {
        float z = speed;  // each case on its own line of the wall
        auto* wall = Shape<BoxCollider>("wall", {5, 0, z});
        wall->size = {0.05f, 2, 2};
        wall->SetEnabled(false);
        wall->SetEnabled(true);
        SphereCollider* arrow = Ball("arrow", {0, 0, z}, 0.1f);
        BodyOf(arrow).SetVelocity({speed, 0, 0});
        Steps(20);
        EXPECT_LT(arrow->GetTransform().Position().x, 5.0f) << "at " << speed << " m/s";
        world.DestroyImmediate(&wall->GetGameObject());
        world.DestroyImmediate(&arrow->GetGameObject());
    }
}

TEST_F(PhysicsTest, BodiesLeaveWithTheirWorldAndComponents) {
    SphereCollider* ball = Ball("ball", {0, 10, 0});
    BodyOf(ball).SetVelocity({1, 0, 0});
    // Gravity is on and the velocity is set, so any movement during the next five steps would show
    // that the disabled body was still simulated.
    BodyOf(ball).SetEnabled(false);
    Steps(5);
    // Without its rigidbody the collider stays put; the velocity is kept for its return.
    EXPECT_EQ(ball->GetTransform().Position(), Vec3(0, 10, 0));
    EXPECT_EQ(BodyOf(ball).Velocity(), Vec3(1, 0, 0));
    BodyOf(ball).SetEnabled(true);
    Steps(1);
    // One step at 1 m/s gives 0.02 m; the time spent disabled is not caught up.
    EXPECT_NEAR(ball->GetTransform().Position().x, 0.02f, 1e-4f);
}

}  // namespace
