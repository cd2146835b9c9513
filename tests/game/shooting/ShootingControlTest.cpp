/*
 * Follows a shot from the player's drag to the arrows in flight, using a real bow, preview and
 * detachment with a scripted input and aimer. A drag sets the target angle and slides the shooting
 * box along its line; frames turn the bow and refresh the preview; the end of the drag makes the
 * archers shoot. The tests invoke the input's events themselves and then run frames, since turning
 * and shooting take effect there. Randomness is switched off so that angles and speeds can be
 * compared with exact formulas.
 */
#include "game/bowhold/shooting/ShootingControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Template.h"
#include "game/bowhold/battlefield/IShootParametersProvider.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"
#include "game/units/UnitsFixture.h"

namespace {

using game::bowhold::AllyRangeUnit;
using game::bowhold::Arrow;
using game::bowhold::ProjectilesPhysics;

class FakePlayerInput : public game::bowhold::IPlayerInput {
public:
    // The control takes the strength from here and the aim from the argument of `OnDrag`, so a
    // test sets both; `Aim` does it in one call.
    float Strength() const override { return strength; }
    engine::Vec2 Direction() const override { return {-1, 0}; }
    void Enable() override {}
    void Disable() override {}
    float strength = 0.0f;
};

/// Aims every archer at the box centre plus `offset`, noting what it was asked.
class RecordingAimer : public game::bowhold::IShootParametersProvider {
public:
    engine::Vec3 GetTargetPointForBounds(const engine::Vec3&, float shootAngle,
                                         const engine::Bounds& box) override {
        // The angle is noted before answering, so the size of `angles` also tells how many archers
        // asked for a target.
        angles.push_back(shootAngle);
        return box.center + offset;
    }
    engine::Vec3 offset{0.0f};
    std::vector<float> angles;
};

engine::Vec3 Aimed(float degrees) {
    // A unit vector in the plane of x and y: 0° is straight along +x and 90° straight up.
    const float a = degrees * engine::kDeg2Rad;
    return {std::cos(a), std::sin(a), 0.0f};
}

float ElevationOf(const engine::Vec3& v) {
    // The height is measured against the whole horizontal length, so an arrow turned sideways
    // keeps its elevation.
    return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * engine::kRad2Deg;
}

/// A castle's bow at (0, 8, 0) aiming along +x, its shooting line from the origin to (50, 0, 0)
/// with a box 10 m long, a preview without dots and a detachment that starts empty. Gravity
/// is -9.81; archers' shots neither spread nor wait.
class ShootingControlTest : public unitstest::UnitAssetsTest {
protected:
    ShootingControlTest() {
        physics.SetGravity({0, -9.81f, 0});
        // Any spread or delay would change the arrows' speed and the frame in which they leave,
        // which the tests compare closely.
        settings->forceRandomness = 0.0f;
        settings->delayRandomness = 0.0f;
        settings->maxStartSpeed = 40.0f;
        castle = world.CreateObject("Castle");
        // Inactive until the bow has its anchor, points, preview and detachment; the castle is
        // switched on at the end of the constructor.
        castle->SetActive(false);
        control = castle->AddComponent<game::bowhold::ShootingControl>();
        control->Inject({input}, {aimer}, settings);
        bow = &Child("Bow", {0, 8, 0});
        bow->SetRotation(engine::LookRotation(engine::kRight));
        control->shootingAnchor = bow;
        control->SetShootingBounds(&Child("Closest", {0, 0, 0}), &Child("Farthest", {50, 0, 0}));
        // The half-width of 5 along the line keeps the centre of the box between x = 5 and x = 45.
        control->shootingBox.extents = {5, 3, 4};
        drawer = Child("Preview", {0, 0, 0})
                     .GetGameObject()
                     .AddComponent<game::bowhold::TrajectoryDrawer>();
        control->trajectoryDrawer = drawer;
        detachment = Child("Archers", {0, 0, 0})
                         .GetGameObject()
                         .AddComponent<game::bowhold::RangeUnitsDetachment>();
        control->rangeUnitsDetachment = detachment;
        shots = control->OnShoot.Subscribe([this] { ++shotCount; });
        castle->SetActive(true);
        Frame();
    }

    engine::Transform& Child(const char* name, engine::Vec3 position) {
        engine::GameObject* object = world.CreateObject(name, &castle->GetTransform());
        object->GetTransform().SetPosition(position);
        return object->GetTransform();
    }

    AllyRangeUnit& AddArcher(engine::Vec3 position) {
        engine::GameObject* object = world.CreateObject("Archer", &castle->GetTransform());
        // As with the castle, the archer is switched on only after it has its arrow factory and
        // settings.
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        auto* archer = object->AddComponent<AllyRangeUnit>();
        archer->Inject(std::make_shared<unitstest::TestArrowFactory>(), settings);
        object->SetActive(true);
        detachment->AddUnits({archer});
        return *archer;
    }

    /// A drag event aiming at `degrees` of elevation with the input's strength `strength`.
    void Aim(float degrees, float strength) {
        // Set before the event, so the new strength is in place while the listeners of `OnDrag`
        // run.
        input->strength = strength;
        const engine::Vec3 d = Aimed(degrees);
        // The input reports the direction of the pull, which is opposite to the aim, hence the two
        // minus signs.
        input->OnDrag.Invoke({-d.x, -d.y});
    }
    // Turns the bow at once, past the limit on its turning speed.
    void PointBow(float degrees) { bow->SetRotation(engine::LookRotation(Aimed(degrees))); }
    float BowElevation() const { return ElevationOf(bow->Forward()); }

    /// A press and release with the bow held at `degrees`; the arrows of the volley, once
    /// shot. Gravity is off while they leave, so their velocities stay those they were shot at.
    std::vector<Arrow*> Loose(float degrees) {
        // The bow is set directly and no drag event is sent, so the volley takes its angle from
        // where the bow points.
        PointBow(degrees);
        input->OnStart.Invoke();
        input->OnEnd.Invoke();
        physics.SetGravity(engine::Vec3(0.0f));
        Frames(3);
        physics.SetGravity({0, -9.81f, 0});
        // Returns whatever arrows are in the world, so a test that shoots several times must
        // destroy the old ones first.
        return world.FindAll<Arrow>();
    }

    std::shared_ptr<FakePlayerInput> input = std::make_shared<FakePlayerInput>();
    std::shared_ptr<RecordingAimer> aimer = std::make_shared<RecordingAimer>();
    std::shared_ptr<game::bowhold::ShootSettings> settings =
        std::make_shared<game::bowhold::ShootSettings>();
    engine::GameObject* castle = nullptr;
    game::bowhold::ShootingControl* control = nullptr;
    engine::Transform* bow = nullptr;
    game::bowhold::TrajectoryDrawer* drawer = nullptr;
    game::bowhold::RangeUnitsDetachment* detachment = nullptr;
    engine::Subscription shots;
    int shotCount = 0;
};

TEST_F(ShootingControlTest, TheBoxSlidesAlongTheLineWithStrengthAndElevation) {
    struct Case {
        float strength;
        float elevation;
        float correctionAngle;
        float centreX;
    };
    // The centre is 5 + 40 · t, where t is the strength times the correction. For strength 1 at
    // 11.25°, the correction is sqrt(11.25 / 45) = 0.5, which gives 5 + 20 = 25.
    const Case cases[] = {
        {0.0f, 45.0f, 45.0f, 5.0f},    // the closest point plus the half-width
        {1.0f, 45.0f, 45.0f, 45.0f},   // the farthest point minus the half-width
        {0.5f, 60.0f, 45.0f, 25.0f},   // at or above the correction angle: no correction
        {1.0f, 11.25f, 45.0f, 25.0f},  // correction sqrt(1/4): halfway
        {1.0f, 11.25f, 0.0f, 45.0f},   // a correction angle of 0 corrects nothing
    };
    for (const Case& c : cases) {
        control->strengthCorrectionAngle = c.correctionAngle;
        Aim(c.elevation, c.strength);
        EXPECT_NEAR(
            glm::length(control->ShootingBoxBounds().center - engine::Vec3(c.centreX, 0, 0)), 0.0f,
            1e-4f)
            << "strength " << c.strength << " at " << c.elevation << "°";
        // The correction shortens only the reach; the angle the bow turns to stays the one that
        // was aimed at.
        EXPECT_NEAR(control->TargetAnchorAngle(), c.elevation, 1e-3f);
    }
}

TEST_F(ShootingControlTest, TheBoxFollowsTheShootingPointsWhereverTheyMove) {
    // At full strength the centre is the new end minus the half-width, 30 - 5 = 25, so the points
    // must be read at the drag and not kept from the setup.
    control->FarthestShootingPoint()->SetPosition({30, 0, 0});
    Aim(45.0f, 1.0f);
    EXPECT_NEAR(control->ShootingBoxBounds().center.x, 25.0f, 1e-4f);
}

TEST_F(ShootingControlTest, TheBowTurnsAtItsSpeedAndJumpsAfterAPause) {
    PointBow(0.0f);
    input->OnStart.Invoke();
    Aim(30.0f, 1.0f);
    Frame(1.0 / 30);  // the first turn covers the time since the start of the run
    float previous = BowElevation();
    for (int i = 0; i < 12; ++i) {
        Frame(1.0 / 30);
        // Three degrees in a thirtieth of a second are 90° per second. Twelve such steps exceed
        // the 30° aimed at, so the loop also checks that the bow stops there without overshooting.
        const float expected = std::min(previous + 3.0f, 30.0f);
        EXPECT_NEAR(BowElevation(), expected, 1e-3f) << "frame " << i;
        previous = BowElevation();
    }
    // From 30° to 24° is six degrees, so after one frame the bow is only halfway.
    Aim(24.0f, 1.0f);
    Frame(1.0 / 30);
    EXPECT_NEAR(BowElevation(), 27.0f, 1e-3f) << "down just as fast";

    input->OnEnd.Invoke();
    // Sixty frames are two seconds, enough for 180° at that speed. The time without a drag counts
    // for the next turn, so the bow reaches 70° in a single frame.
    Frames(60, 1.0 / 30);
    input->OnStart.Invoke();
    Aim(70.0f, 1.0f);
    Frame(1.0 / 30);
    EXPECT_NEAR(BowElevation(), 70.0f, 1e-3f) << "two seconds of pause allow any turn";
}

TEST_F(ShootingControlTest, TheArchersShootWithinTheirElevationRange) {
    struct Case {
        float bow;
        float archers;
    };
    // The archers' range is 10° to 60°: 5 is raised to 10, 30 is kept and 70 is lowered to 60.
    for (const Case c : {Case{5, 10}, Case{30, 30}, Case{70, 60}}) {
        for (Arrow* old : world.FindAll<Arrow>())
            world.Destroy(&old->GetGameObject());
        // Lets the destruction take effect, so that `Loose` finds only the arrows of its own
        // volley.
        Frame();
        // The two archers are added in the first case and serve all three.
        if (detachment->Units.empty()) {
            AddArcher({0, 7, -1});
            AddArcher({0, 7, 1});
        }
        aimer->angles.clear();
        // The same angle must show up twice: in what the aimer was asked and in the flight of the
        // arrows.
        std::vector<Arrow*> arrows = Loose(c.bow);
        ASSERT_EQ(aimer->angles.size(), 2u);
        for (float asked : aimer->angles)
            EXPECT_NEAR(asked, c.archers, 1e-3f) << c.bow << "°";
        ASSERT_EQ(arrows.size(), 2u);
        for (Arrow* arrow : arrows)
            EXPECT_NEAR(ElevationOf(arrow->rb->Velocity()), c.archers, 1e-2f) << c.bow << "°";
    }
    // There were two archers and three volleys, so `OnShoot` is raised once per volley and not
    // once per arrow.
    EXPECT_EQ(shotCount, 3);
}

TEST_F(ShootingControlTest, EachArrowFliesToItsTargetOrAtTheCapWhenNoneReachesIt) {
    struct Case {
        const char* name;
        engine::Vec3 offset;
        bool reachable;
    };
    // At 30° a straight line climbs about 0.58 m per metre, so over the 45 m the box can be away
    // at most it gains some 26 m. A point 60 m above the box is out of reach at any speed, and the
    // archer shoots with `maxStartSpeed`.
    const Case cases[] = {{"aside, turned towards it", {0, 1, 3}, true},
                          {"above the launch line", {0, 60, 0}, false}};
    AllyRangeUnit& archer = AddArcher({0, 7, 0});
    for (const Case& c : cases) {
        for (Arrow* old : world.FindAll<Arrow>())
            world.Destroy(&old->GetGameObject());
        Frame();
        // Places the box before the volley, as the target is its centre plus the aimer's offset.
        Aim(30.0f, 0.5f);
        aimer->offset = c.offset;
        std::vector<Arrow*> arrows = Loose(30.0f);
        ASSERT_EQ(arrows.size(), 1u) << c.name;
        // The distance is taken from the archer's own anchor, not from the bow, so each archer
        // needs a speed of its own.
        const engine::Vec3 origin = archer.ShootingAnchor().Position();
        const engine::Vec3 target = control->ShootingBoxBounds().center + c.offset;
        const engine::Vec3 velocity = arrows[0]->rb->Velocity();
        const float expected = c.reachable
                                   ? ProjectilesPhysics::GetStartSpeed(origin, target, 30.0f)
                                   : settings->maxStartSpeed;
        EXPECT_NEAR(glm::length(velocity), expected, 1e-3f) << c.name;
        // Height is left out here, so the check is about the heading alone: the arrow must leave
        // towards the target even when that lies to the side or cannot be reached.
        const engine::Vec3 across =
            glm::normalize(engine::Vec3(target.x - origin.x, 0, target.z - origin.z));
        const engine::Vec3 flat = glm::normalize(engine::Vec3(velocity.x, 0, velocity.z));
        EXPECT_NEAR(glm::length(flat - across), 0.0f, 1e-4f) << c.name;
    }
}

TEST_F(ShootingControlTest, ThePreviewFollowsTheBowAtTheSpeedThatReachesTheBox) {
    struct Case {
        const char* name;
        float elevation;
        float maxStartSpeed;
        float lineHeight;
        float factor;  // of the speed that reaches the box centre
    };
    // The preview speed is shortened below the correction angle of 45°. For 20° this is sqrt(20 /
    // 45) · 0.9 + 0.1 = 0.6 + 0.1 = 0.7.
    const float low = std::sqrt(20.0f / 45.0f) * 0.9f + 0.1f;
    // A factor of 0 marks the rows that expect `maxStartSpeed`. In the capped one, 45 m at 45°
    // from a height of 8 m need about 19.4 m/s, more than the 10 allowed. In the last one the box
    // is 200 m up, far above the launch line.
    const Case cases[] = {
        {"at the correction angle", 45, 40, 0, 1},
        {"below it, shortened", 20, 40, 0, low},
        {"capped", 45, 10, 0, 0},
        {"box above the launch line", 45, 40, 200, 0},
    };
    for (const Case& c : cases) {
        settings->maxStartSpeed = c.maxStartSpeed;
        // Both ends are raised together, so the line stays level and only the height of the box
        // changes.
        control->ClosestShootingPoint()->SetPosition({0, c.lineHeight, 0});
        control->FarthestShootingPoint()->SetPosition({50, c.lineHeight, 0});
        // The bow already stands at the angle that is then aimed at, so the limit on turning plays
        // no part in the preview.
        PointBow(c.elevation);
        input->OnStart.Invoke();
        Aim(c.elevation, 1.0f);
        Frame();
        // Measured to the box as `Aim` has placed it. Below 45° the box has already moved closer,
        // and the factor then shortens the speed on top of that.
        const float reach = ProjectilesPhysics::GetStartSpeed(
            bow->Position(), control->ShootingBoxBounds().center, c.elevation);
        const float expected = c.factor > 0 ? reach * c.factor : c.maxStartSpeed;
        EXPECT_NEAR(drawer->LastStartSpeed(), expected, 1e-3f) << c.name;
        EXPECT_NEAR(glm::length(drawer->LastDirection() - bow->Forward()), 0.0f, 1e-5f) << c.name;
        // Closes the drag, so the next case starts with a new one.
        input->OnEnd.Invoke();
    }
}

TEST_F(ShootingControlTest, ADetachmentWithoutArchersShootsNothing) {
    input->OnStart.Invoke();
    Aim(40.0f, 1.0f);
    Frame();
    input->OnEnd.Invoke();
    Frames(3);
    // The shot itself is still reported; an empty detachment just adds no arrows to it.
    EXPECT_EQ(shotCount, 1);
    EXPECT_FALSE(control->IsDragging());
    EXPECT_TRUE(aimer->angles.empty());
    EXPECT_TRUE(world.FindAll<Arrow>().empty());
}

TEST_F(ShootingControlTest, OneDragLoosesOneVolley) {
    AddArcher({0, 7, 0});
    // Without an open drag the end must be ignored, otherwise a stray release would shoot.
    input->OnEnd.Invoke();
    EXPECT_EQ(shotCount, 0) << "an end without a start";
    input->OnStart.Invoke();
    input->OnEnd.Invoke();
    // The first end has already closed the drag, so this one must not start a second volley.
    input->OnEnd.Invoke();
    Frames(3);
    EXPECT_EQ(shotCount, 1) << "an end reported twice";
    EXPECT_EQ(aimer->angles.size(), 1u);
    EXPECT_EQ(world.FindAll<Arrow>().size(), 1u);
}

TEST_F(ShootingControlTest, ADestroyedBowNoLongerListens) {
    world.Destroy(castle);
    Frame();
    // The input is shared and outlives the castle. A listener left behind would call into a
    // component that no longer exists.
    EXPECT_EQ(input->OnStart.ListenerCount(), 0u);
    EXPECT_EQ(input->OnDrag.ListenerCount(), 0u);
    EXPECT_EQ(input->OnEnd.ListenerCount(), 0u);
}

TEST_F(ShootingControlTest, WithoutAnAnchorTheBowSaysSo) {
    // The getter must throw rather than hand out a null anchor, so the mistake shows where it was
    // made and not in a later use.
    control->shootingAnchor = nullptr;
    EXPECT_THROW(control->ShootingAnchor(), std::logic_error);
}

}  // namespace
