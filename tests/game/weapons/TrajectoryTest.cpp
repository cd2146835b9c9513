/*
 * These tests cover the dotted preview of a shot. A Trajectory makes its dots once in Init and
 * then moves the same ones along the computed flight on every draw. TrajectoryDrawer owns the
 * order of a drag: Show, any number of DrawPoints, then Hide, which places a second trajectory as
 * the ghost of the last aim for the next drag. Positions are compared as copied snapshots, since
 * the dots themselves keep moving.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "WeaponsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ResourceError.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/bowhold/weapons/Trajectory.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"

namespace {

using engine::Vec3;
using game::bowhold::ProjectilesPhysics;
using game::bowhold::Trajectory;
using game::bowhold::TrajectoryDrawer;
using game::bowhold::TrajectorySettings;

class TrajectoryTest : public weaponstest::WeaponsTest {
protected:
    // The two templates differ in the TrajectoryPoint marker: Init accepts the first as a dot and
    // refuses the second. Ten dots half a metre apart give round numbers for scales and distances.
    TrajectoryTest() {
        WriteAsset("Dot", R"({"name": "Dot", "components": [{"type": "TrajectoryPoint"}]})");
        WriteAsset("Plain", R"({"name": "Plain"})");
        settings->numberOfPoints = 10;
        settings->distanceBetweenPoints = 0.5f;
    }

    // Settings are injected by hand, but Init is left to the caller, because some tests expect it
    // to fail and others leave it to the drawer.
    Trajectory* MakeTrajectory(engine::Transform* parent, const Vec3& position) {
        engine::GameObject* object = world.CreateObject("Trajectory", parent);
        object->GetTransform().SetPosition(position);
        auto* trajectory = object->AddComponent<Trajectory>();
        trajectory->trajectoryPoint = "Dot";
        trajectory->Inject(settings);
        return trajectory;
    }

    static std::vector<Vec3> DotPositions(const Trajectory& t) {
        std::vector<Vec3> out;
        for (const auto& dot : t.TrajectoryPoints())
            out.push_back(dot->Position());
        return out;
    }

    std::shared_ptr<TrajectorySettings> settings = std::make_shared<TrajectorySettings>();
};

// The launch point has z 5, yet the dots must lie at z 0. The object stays hidden after Init, and
// drawing has to work all the same.
TEST_F(TrajectoryTest, DotsFollowTheFlightInTheAimingPlaneAndShrink) {
    Trajectory* trajectory = MakeTrajectory(nullptr, {1, 2, 5});
    trajectory->Init();
    ASSERT_EQ(trajectory->TrajectoryPoints().size(), 10u);
    EXPECT_FALSE(trajectory->GetGameObject().ActiveSelf());

    const Vec3 direction{1, 1, 0};
    trajectory->DrawPoints(direction, 12);
    const auto& dots = trajectory->TrajectoryPoints();
    for (size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        // Ten dots shrink by a tenth each, from 1.0 for the first to 0.1 for the last.
        float expected = 1.0f - 0.1f * static_cast<float>(i);
        EXPECT_NEAR(dots[i]->LocalScale().x, expected, 1e-6f);
        EXPECT_NEAR(dots[i]->LocalScale().y, expected, 1e-6f);
        EXPECT_EQ(dots[i]->LocalScale().z, 0.0f);
        EXPECT_EQ(dots[i]->Position().z, 0.0f);
    }
    EXPECT_NEAR(dots[0]->Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(dots[0]->Position().y, 2.0f, 1e-5f);
    // The dots are evenly spaced in time and not in distance, so 0.5 m is only approximate: the
    // first gap comes to about 0.501.
    EXPECT_NEAR(glm::length(dots[1]->Position() - dots[0]->Position()), 0.5f, 0.01f);
    // Every dot lies on the closed-form flight from the launch point.
    float step = 0.05f * 0.5f /
                 glm::length(ProjectilesPhysics::GetPosition({1, 2, 5}, direction, 12, 0.05f) -
                             Vec3(1, 2, 5));
    // The time step is scaled from a 0.05 s sample of the flight. That sample is about 0.59 m
    // long, so half a metre takes about 0.042 s, and the last dot lies nine steps on, at about
    // 0.38 s.
    Vec3 last = ProjectilesPhysics::GetPosition({1, 2, 5}, direction, 12, 9 * step);
    EXPECT_NEAR(dots[9]->Position().x, last.x, 1e-4f);
    EXPECT_NEAR(dots[9]->Position().y, last.y, 1e-4f);
}

// A drag redraws every frame, so drawing must not create objects. The count is taken after Init,
// and the aim changes in each of the 20 frames.
TEST_F(TrajectoryTest, RedrawingMovesTheSameDots) {
    Trajectory* trajectory = MakeTrajectory(nullptr, {0, 0, 0});
    trajectory->Init();
    trajectory->Show();
    size_t objects = world.ObjectCount();
    std::vector<engine::Transform*> first;
    for (const auto& dot : trajectory->TrajectoryPoints())
        first.push_back(dot.Get());
    for (int frame = 0; frame < 20; ++frame) {
        trajectory->DrawPoints({1, 0.1f * static_cast<float>(frame), 0}, 10);
        Frame();
    }
    EXPECT_EQ(world.ObjectCount(), objects);
    // The order is compared too: a dot keeps its index, and with it its size.
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(trajectory->TrajectoryPoints()[i].Get(), first[i]);
}

// One template exists but lacks the marker, the other does not exist. Both go through the same
// trajectory, so a failed Init must also leave it fit for another try.
TEST_F(TrajectoryTest, DotTemplateWithoutMarkerFailsAndLeavesNoDots) {
    Trajectory* trajectory = MakeTrajectory(nullptr, {0, 0, 0});
    for (const char* path : {"Plain", "Missing"}) {
        SCOPED_TRACE(path);
        trajectory->trajectoryPoint = path;
        EXPECT_THROW(trajectory->Init(), engine::ResourceError);
        // A dot made before the failure may still be waiting to be destroyed, so a frame passes
        // before the children are counted.
        Frame();
        EXPECT_EQ(trajectory->GetTransform().ChildCount(), 0u);
        EXPECT_TRUE(trajectory->TrajectoryPoints().empty());
    }
}

TEST_F(TrajectoryTest, GhostOfTheLastShotShowsFromTheSecondDragOn) {
    engine::GameObject* root = world.CreateObject("Drawer");
    auto* drawer = root->AddComponent<TrajectoryDrawer>();
    // Both trajectories sit at the same point with the same settings, so equal aims give equal
    // dots. Neither is initialised here; the drawer's Init sees to that.
    drawer->currentTrajectory = MakeTrajectory(&root->GetTransform(), {0, 0, 0});
    drawer->lastTrajectory = MakeTrajectory(&root->GetTransform(), {0, 0, 0});
    drawer->Init();
    auto shown = [](const engine::Handle<Trajectory>& t) {
        return t->GetGameObject().ActiveSelf();
    };
    EXPECT_FALSE(shown(drawer->currentTrajectory));
    EXPECT_FALSE(shown(drawer->lastTrajectory));

    drawer->Show();
    EXPECT_TRUE(shown(drawer->currentTrajectory));
    EXPECT_FALSE(shown(drawer->lastTrajectory));
    drawer->DrawPoints({1, 1, 0}, 8);
    EXPECT_FALSE(shown(drawer->lastTrajectory));
    drawer->DrawPoints({1, 2, 0}, 9);
    // Nothing to show yet: the ghost's dots are placed when a drag ends.
    EXPECT_FALSE(shown(drawer->lastTrajectory));
    // The aim in force at this moment, {1, 2, 0} at 9, is what the ghost will show.
    drawer->Hide();
    EXPECT_FALSE(shown(drawer->currentTrajectory));
    EXPECT_FALSE(shown(drawer->lastTrajectory));

    drawer->Show();
    EXPECT_TRUE(shown(drawer->lastTrajectory));
    drawer->DrawPoints({1, 0, 0}, 20);
    // The ghost keeps the final aim of the previous drag, not the live one.
    std::vector<Vec3> ghost = DotPositions(*drawer->lastTrajectory);
    // Draws the previous drag's final aim with the live trajectory, to have something to compare
    // the ghost with. The comparison is exact because both run the same calculation.
    drawer->currentTrajectory->DrawPoints({1, 2, 0}, 9);
    EXPECT_EQ(ghost, DotPositions(*drawer->currentTrajectory));
}

// The drawer and the trajectory must each refuse such an aim on their own. The check has to come
// before anything is stored or moved, or the next ghost would be drawn from a broken aim.
TEST_F(TrajectoryTest, AimThatIsNotANumberIsRefusedAndMovesNoDot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<Vec3, float> aims[] = {
        {{1, 1, 0}, nan}, {{1, 1, 0}, inf}, {{nan, 1, 0}, 8}, {{1, -inf, 0}, 8}};
    engine::GameObject* root = world.CreateObject("Drawer");
    auto* drawer = root->AddComponent<TrajectoryDrawer>();
    drawer->currentTrajectory = MakeTrajectory(&root->GetTransform(), {0, 0, 0});
    drawer->lastTrajectory = MakeTrajectory(&root->GetTransform(), {0, 0, 0});
    drawer->Init();
    drawer->Show();
    drawer->DrawPoints({1, 1, 0}, 8);
    // The last good picture, which has to survive all the refused aims.
    const std::vector<Vec3> drawn = DotPositions(*drawer->currentTrajectory);
    for (const auto& [direction, speed] : aims) {
        SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << speed);
        EXPECT_THROW(drawer->DrawPoints(direction, speed), std::invalid_argument);
        EXPECT_THROW(drawer->currentTrajectory->DrawPoints(direction, speed),
                     std::invalid_argument);
        EXPECT_EQ(DotPositions(*drawer->currentTrajectory), drawn);
        // The drawer still remembers the earlier aim, so the refused one was not stored before the
        // error was raised.
        EXPECT_EQ(drawer->LastDirection(), Vec3(1, 1, 0));
        EXPECT_EQ(drawer->LastStartSpeed(), 8.0f);
    }
    // The ghost is drawn with the last aim that was good.
    drawer->Hide();
    EXPECT_EQ(DotPositions(*drawer->lastTrajectory), drawn);
}

}  // namespace
