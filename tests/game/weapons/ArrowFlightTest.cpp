#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <utility>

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
    // Hides the base function of the same name, so the base call must be qualified. It fixes the
    // template to the one written by the constructor.
    Arrow& MakeArrow() { return ArrowWorldTest::MakeArrow("Arrow"); }
};

TEST_F(ArrowFlightTest, WaitsAtTheBowThenFliesTheClosedFormArc) {
    bow->GetTransform().SetPosition({0, 3, 0});
    Arrow& arrow = MakeArrow();
    // The arrow first settles at height 3, so the later move to 5 shows that it follows the bow
    // rather than keeping the place where it was made.
    Frames(5);
    // While it waits it follows the bow, and the bow's move does not add to the shot.
    bow->GetTransform().SetPosition({0, 5, 0});
    Frames(5);
    EXPECT_EQ(arrow.GetTransform().Position(), Vec3(0, 5, 0));

    // The length is 3, and the shot gets it scaled to 9, while the expected curve below gets it
    // unscaled. They agree only if the length of the direction leaves the speed at 15.
    const Vec3 direction{2, 2, 1};
    arrow.Shoot(direction * 3.0f, 15);
    // The shot must detach the arrow, or later moves of the bow would drag it along in flight.
    EXPECT_EQ(arrow.GetTransform().GetParent(), nullptr);
    // Sixty steps cover 1.2 s. The allowed gap grows with time, from about 0.003 m after the first
    // step to about 0.12 m at the end.
    for (int step = 1; step <= 60; ++step) {
        Frame();
        float t = 0.02f * static_cast<float>(step);
        Vec3 expected = ProjectilesPhysics::GetPosition({0, 5, 0}, direction, 15, t);
        // The step integrates velocity first: it runs ahead of the curve by g dt t / 2 at most.
        ASSERT_NEAR(glm::length(arrow.GetTransform().Position() - expected), 0.0f,
                    0.5f * 9.81f * 0.02f * t + 1e-3f)
            << "after " << t << " s";
        // ArrowRotation keeps the arrow pointing along its velocity. A dot product above 0.9999
        // allows less than one degree between them.
        Vec3 heading = arrow.GetTransform().Forward();
        EXPECT_GT(glm::dot(heading, glm::normalize(Body(arrow).Velocity())), 0.9999f);
    }
    EXPECT_EQ(stuck, 0);
}

// A zero direction has no heading to normalise, so it must give a plain drop instead of NaN. The
// speed of 50 then has no effect, and the arrow falls from the bow at height 5.
TEST_F(ArrowFlightTest, ZeroDirectionDropsTheArrowAndTheGroundStillSticksIt) {
    engine::BoxCollider* ground = Wall({0, 0, 0}, {20, 0.5f, 20});
    Arrow& arrow = MakeArrow();
    Frame();
    arrow.Shoot({0, 0, 0}, 50);
    // Ten frames are 0.2 s, so gravity alone gives a speed of 9.81 * 0.2 = 1.962 m/s downwards.
    Frames(10);
    EXPECT_NEAR(Body(arrow).Velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Body(arrow).Velocity().z, 0.0f, 1e-5f);
    EXPECT_NEAR(Body(arrow).Velocity().y, -9.81f * 0.2f, 1e-3f);

    // The ground's top is at 0.25, about 4.75 m below the start, a fall of nearly one second.
    // These frames bring the total to 1.4 s, which leaves time to land.
    Frames(60);
    EXPECT_EQ(stuck, 1);
    EXPECT_TRUE(arrow.IsStuck());
    // Sticking hands the arrow over to what it hit: it becomes a child of the collider's object,
    // its body turns kinematic without gravity, and the rotation along the velocity stops.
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

// A stuck arrow's tip has done its work: it meets nothing any more, so a level's hundreds of
// stuck arrows cost no trigger tests in every physics step, and the arrow stays where it stuck.
TEST_F(ArrowFlightTest, AStuckTipMeetsNothingMore) {
    engine::BoxCollider* ground = Wall({0, 0, 0}, {20, 0.5f, 20});
    Arrow& arrow = MakeArrow();
    Frame();
    arrow.Shoot({0, -1, 0}, 5);
    Frames(60);
    ASSERT_EQ(stuck, 1);
    int notices = 0;
    engine::TriggerSource& tip = *arrow.triggerSource;
    std::vector<engine::Subscription> heard;
    for (auto* event : {&tip.OnEnter, &tip.OnStay, &tip.OnExit})
        heard.push_back(event->Subscribe([&](engine::Collider&) { ++notices; }));
    const Vec3 landed = arrow.GetTransform().Position();

    Frames(30);
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(arrow.GetTransform().GetParent(), &ground->GetTransform());
    EXPECT_EQ(arrow.GetTransform().Position(), landed);
}

// Covers a bad speed and a bad direction, both as NaN and as infinity. The same arrow takes all
// four refusals in turn, so a half-applied shot would show in the next round.
TEST_F(ArrowFlightTest, ShotThatIsNotANumberIsRefusedAndTheArrowKeepsWaiting) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<Vec3, float> shots[] = {
        {{1, 1, 0}, nan}, {{1, 1, 0}, inf}, {{nan, 1, 0}, 20}, {{1, 0, inf}, 20}};
    Arrow& arrow = MakeArrow();
    Frame();
    for (const auto& [direction, speed] : shots) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.z << " " << speed);
        EXPECT_THROW(arrow.Shoot(direction, speed), std::invalid_argument);
        // The frames give a wrongly released arrow time to fall, which the position check would
        // then catch.
        Frames(3);
        EXPECT_EQ(arrow.GetTransform().GetParent(), &bow->GetTransform());
        EXPECT_EQ(arrow.GetTransform().Position(), Vec3(0, 5, 0));
        EXPECT_TRUE(Body(arrow).isKinematic);
        EXPECT_FALSE(arrow.arrowRotation->IsRunning());
    }
    // The refusals leave an arrow that still flies when shot properly.
    arrow.Shoot({1, 0, 0}, 10);
    // Five frames at 10 m/s carry it about 1 m, so 0.9 leaves a small margin.
    Frames(5);
    EXPECT_GT(arrow.GetTransform().Position().x, 0.9f);
}

// At 60 m/s the arrow covers 1.2 m a step, six times the wall's 0.2 m thickness. A check of
// overlap at the end of a step alone could miss it.
TEST_F(ArrowFlightTest, FastArrowHitsAThinCollider) {
    engine::BoxCollider* wall = Wall({10, 5, 0}, {0.2f, 4, 4});
    Arrow& arrow = MakeArrow();
    Frame();
    arrow.Shoot({1, 0, 0}, 60);
    Frames(30);
    EXPECT_EQ(stuck, 1);
    EXPECT_EQ(arrow.GetTransform().GetParent(), &wall->GetTransform());
    float x = arrow.GetTransform().Position().x;
    // The wall spans x from 9.9 to 10.1. The arrow may stop somewhat short of it, but its origin
    // must not end up beyond the far side.
    EXPECT_GT(x, 8.5f);
    EXPECT_LT(x, 10.2f);
}

TEST_F(ArrowFlightTest, ArrowAt60MetresASecondNeverPassesAThinCollider) {
    // A 60 m/s arrow moves 1.2 m a step: the walls sit at every part of a step's path.
    struct Case {
        float x;
        float thickness;
        Vec3 direction;
    };
    // Where the last step begins relative to the wall changes from case to case, and the thinnest
    // wall is 0.02 m. The slanted shots still meet the wall, which reaches from height 3 to 7.
    const Case cases[] = {{10.0f, 0.2f, {1, 0, 0}},     {10.3f, 0.2f, {1, 0, 0}},
                          {10.6f, 0.05f, {1, 0, 0}},    {10.9f, 0.05f, {1, 0, 0}},
                          {7.45f, 0.05f, {1, 0.1f, 0}}, {12.2f, 0.02f, {1, -0.05f, 0.02f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wall at " << c.x << ", " << c.thickness << " m");
        engine::BoxCollider* wall = Wall({c.x, 5, 0}, {c.thickness, 4, 4});
        Arrow& arrow = MakeArrow();
        // The count runs on over all cases, so one new hit is measured against its value before
        // the shot.
        int before = stuck;
        Frame();
        arrow.Shoot(c.direction, 60);
        Frames(20);
        EXPECT_EQ(stuck, before + 1);
        EXPECT_EQ(arrow.GetTransform().GetParent(), &wall->GetTransform());
        EXPECT_LT(arrow.GetTransform().Position().x, c.x + c.thickness);
        // Both must go before the next case: a wall left at 10.0 would catch the arrow meant for
        // the one at 10.3.
        world.Destroy(&wall->GetGameObject());
        world.Destroy(&arrow.GetGameObject());
        Frame();
    }
}

}  // namespace
