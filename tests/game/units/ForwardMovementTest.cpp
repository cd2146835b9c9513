/*
 * Moves a chaser frame by frame and checks its place, its reported speed, its chase type and how
 * often it announced an arrival. Movement needs both a target, given as a point or as a transform
 * with a success distance, and chasing switched on. An arrival sets the chase type back to None
 * and is announced once, so a further arrival needs a new target. Most expected figures come from
 * the fixture's 10 m/s and a frame of 0.02 s, which make a step of 0.2 m.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/bowhold/units/ForwardMovement.h"
#include "game/units/UnitsFixture.h"

namespace {

using game::bowhold::Chaser;
using game::bowhold::ForwardMovement;

/// A chaser at the origin facing +z at 10 m/s, chasing enabled, counting its arrivals.
class ForwardMovementTest : public unitstest::UnitsTest {
protected:
    ForwardMovementTest() {
        body = world.CreateObject("Runner");
        movement = body->AddComponent<ForwardMovement>();
        movement->movesSpeed = 10.0f;
        movement->SetIsChaseEnabled(true);
        arrivals = movement->OnTargetReached().Subscribe([this] { ++reached; });
    }

    engine::Vec3 Position() const { return body->GetTransform().Position(); }

    engine::GameObject* body = nullptr;
    ForwardMovement* movement = nullptr;
    int reached = 0;
    engine::Subscription arrivals;
};

TEST_F(ForwardMovementTest, APointCloserThanOneStepIsReachedExactlyInThatFrame) {
    // A step is 10 m/s x 0.02 s = 0.2 m; the point is 0.15 m away.
    const engine::Vec3 point{0.09f, 0.0f, 0.12f};
    movement->SetTargetPoint(point, point);
    Frame();

    // Compared exactly, without a tolerance: the last step is cut to the remaining distance and
    // ends on the point, where a full 0.2 m step would pass it.
    EXPECT_EQ(Position(), point);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(movement->ChasingType(), Chaser::ChaseType::None);
    // The reported speed is the distance really covered over the frame time, here 0.15 / 0.02 =
    // 7.5 m/s and not the 10 m/s that were set.
    EXPECT_NEAR(movement->CurrentMovementSpeed(), 0.15f / 0.02f, 1e-3f);

    // Once the target is gone, further frames must not move the body or announce the arrival
    // again, and the reported speed falls to 0.
    Frames(3);
    EXPECT_EQ(Position(), point);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(movement->CurrentMovementSpeed(), 0.0f);
}

TEST_F(ForwardMovementTest, AFarPointIsApproachedOneFullStepAFrame) {
    movement->SetTargetPoint({0, 0, 5}, {0, 0, 5});
    Frames(2);
    EXPECT_NEAR(Position().z, 0.4f, 1e-5f);
    EXPECT_NEAR(movement->CurrentMovementSpeed(), 10.0f, 1e-3f);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(movement->ChasingType(), Chaser::ChaseType::Point);
}

TEST_F(ForwardMovementTest, NothingMovesWithoutATargetOrWithChasingOff) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    // The order matters: both cases use the same chaser, and the first is true only as long as no
    // target has been set.
    const std::vector<Case> cases = {
        {"no target, enabled", [] {}},
        {"target, chasing off",
         [this] {
             movement->SetTargetPoint({0, 0, 5}, {0, 0, 5});
             movement->SetIsChaseEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        Frames(3);
        EXPECT_EQ(Position(), engine::Vec3(0.0f));
        EXPECT_EQ(movement->CurrentMovementSpeed(), 0.0f);
        EXPECT_EQ(reached, 0);
    }
    movement->SetIsChaseEnabled(true);
    ForwardMovement* idle = world.CreateObject("Idle")->AddComponent<ForwardMovement>();
    // A chaser that was given no target answers with None and the origin, so callers can ask for
    // its target point at any time.
    EXPECT_EQ(idle->ChasingType(), Chaser::ChaseType::None);
    EXPECT_EQ(idle->CurrentTargetPoint(), engine::Vec3(0.0f));
}

TEST_F(ForwardMovementTest, SlowingScalesTheStepAndResettingRestoresIt) {
    struct Case {
        const char* name;
        std::function<void(ForwardMovement&)> apply;
        float step;
    };
    // The steps follow from speed x 0.02 s: 10 m/s gives 0.2 m, half of it 5 m/s and 0.1 m, and a
    // factor of 0 gives no step at all.
    const std::vector<Case> cases = {
        {"full speed", [](ForwardMovement&) {}, 0.2f},
        {"slowed to half", [](ForwardMovement& m) { m.SlowDown(0.5f); }, 0.1f},
        {"slowed, then reset",
         [](ForwardMovement& m) {
             m.SlowDown(0.5f);
             m.ResetSpeed();
         },
         0.2f},
        {"stopped", [](ForwardMovement& m) { m.SlowDown(0.0f); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Place and speed are put back because the chaser is shared, and the slowdown of one case
        // would otherwise shrink the step of the next.
        body->GetTransform().SetPosition({0, 0, 0});
        movement->ResetSpeed();
        c.apply(*movement);
        movement->SetTargetPoint({0, 0, 5}, {0, 0, 5});
        Frame();
        EXPECT_NEAR(Position().z, c.step, 1e-5f);
        // MoveSpeed includes the slowdown: at half speed it gives 0.1 / 0.02 = 5.
        EXPECT_NEAR(movement->MoveSpeed(), c.step / 0.02f, 1e-4f);
    }
}

TEST_F(ForwardMovementTest, ATransformIsFollowedUntilTheSuccessDistanceOnTheChasersSide) {
    engine::GameObject* target = world.CreateObject("Castle");
    target->GetTransform().SetPosition({0, 0, 3});
    movement->movesSpeed = 60.0f;  // 1.2 m a frame
    movement->SetTargetTransform(&target->GetTransform(), 2.0f);

    Frame();
    EXPECT_EQ(reached, 1);
    // A full step would end at z = 1.2, but the chaser stops 2 m short of the target at z = 3,
    // which is z = 1.
    EXPECT_NEAR(Position().z, 1.0f, 1e-5f);
    EXPECT_EQ(movement->ChasingType(), Chaser::ChaseType::None);

    // Already within the distance: arrives without moving.
    target->GetTransform().SetPosition({0, 0, 2.5f});
    // The gap is 2.5 - 1 = 1.5 m. The chaser is not pushed back to z = 0.5 to restore the 2 m.
    movement->SetTargetTransform(&target->GetTransform(), 2.0f);
    Frame();
    EXPECT_EQ(reached, 2);
    EXPECT_NEAR(Position().z, 1.0f, 1e-5f);
    EXPECT_EQ(movement->CurrentMovementSpeed(), 0.0f);
}

TEST_F(ForwardMovementTest, TheBodyTurnsTowardsTheLookAtPointAtItsRotationVelocity) {
    movement->rotationVelocity = 180.0f;
    // With no speed and a target point at the body's own place, the turn is the only motion left
    // to see.
    movement->movesSpeed = 0.0f;
    movement->SetTargetPoint({0, 0, 0}, {10, 0, 0});
    Frame(0.25);  // at most 45 degrees
    const engine::Vec3 forward = movement->ForwardDirection();
    EXPECT_NEAR(engine::AngleDeg(forward, engine::kForward), 45.0f, 0.01f);
    // The angle has no sign, so this is what tells a turn towards +x from one away from it.
    EXPECT_GT(forward.x, 0.0f);
    EXPECT_NEAR(glm::length(forward), 1.0f, 1e-5f);

    // 45 of the 90 degrees remain. A second frame shows that the turn stops at the point instead
    // of swinging past it.
    Frames(2, 0.25);  // the rest is less than a frame's turn: it faces the point exactly
    EXPECT_NEAR(engine::AngleDeg(movement->ForwardDirection(), engine::kRight), 0.0f, 0.01f);
}

}  // namespace
