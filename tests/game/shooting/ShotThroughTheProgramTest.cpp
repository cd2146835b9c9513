/*
 * Plays a battle in the real program by injecting pointer events, then checks which physics layers
 * collide and whether a volley follows the closed-form arc and in the end kills. A hook on
 * beforeFrame waits for the app container to be built and subscribes to the battle signals; their
 * handlers fill battles_, progress_ and deaths_, which the tests poll while stepping frames. A
 * shot starts from a wanted x on the ground, is turned into a drag distance by inverting the
 * joystick's strength curve, and is then played as press, drag, hold and release.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "framework/vexmoor/input/Joystick.h"
#include "game/ProgramTest.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/shooting/ShootingControl.h"
#include "game/bowhold/targets/ShootSettings.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace {

using game::bowhold::Arrow;

/// The real program on the manual clock, in the first level's battle: the player's pointer is
/// dragged through the input layer and released, as a finger would.
class ShotThroughTheProgramTest : public gametest::ProgramTest {
protected:
    ShotThroughTheProgramTest() {
        // The hook goes in before the level windows are pressed through, so frames stepped from
        // here on reach Follow and the first battle's signals are not missed.
        hook_ = host_->Engine().beforeFrame.Subscribe([this] { Follow(); });
        PressThroughLevelWindows();
    }

    template <typename T>
    std::shared_ptr<T> Get() {
        return host_->AppContainer()->Resolve<T>();
    }
    /// Boots: frames of 1/60 s, and real time for the work on the thread pool.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Seconds become a frame count, so 30 gives 1800; the cast drops a part of a frame.
        return host_->RunUntil(done, static_cast<int>(seconds * 60));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            host_->Step(1.0 / 60.0);
    }

    // Dereferences the provider's level unchecked, so a level must exist. The tests wait for
    // battles_ > 0 before they use it.
    game::bowhold::LevelView& Level() { return *Get<game::bowhold::ILevelViewProvider>()->Level(); }
    game::bowhold::ShootingControl& Bow() {
        return *Level().Castle()->GetComponent<game::bowhold::ShootingControl>();
    }

    /// The x of the nearest standing enemy.
    float NearestEnemyX() {
        // Stays at 1e9 when no enemy stands, which Shoot then clamps to full force.
        float nearest = 1e9f;
        for (const auto& unit : Level().enemiesParent->Units()) {
            // Entries in the unit list can be empty, so each is tested before its position is
            // read.
            if (unit)
                nearest = std::min(nearest, unit->Position().x);
        }
        return nearest;
    }

    /// Presses, drags at `elevation` degrees with the strength that slides the shooting box's
    /// centre to `boxX`, holds while the bow turns and releases.
    void Shoot(float elevation, float boxX) {
        auto joystick = Get<vexmoor::input::Joystick>();
        auto settings = Get<game::bowhold::ShootSettings>();
        game::bowhold::ShootingControl& bow = Bow();
        const engine::Vec3 c = bow.ClosestShootingPoint()->Position();
        // The distance between the two points is used below as a span along x, so the aim relies
        // on them lying along that axis.
        const float length = glm::length(bow.FarthestShootingPoint()->Position() - c);
        const float h = bow.ShootingBoxBounds().extents.x;
        // The box's centre can slide from c.x + h to c.x + length - h, which keeps its edges
        // between the two points. With c.x = 0, length = 20 and h = 2, a boxX of 10 gives (10 - 2)
        // / 16 = 0.5. Targets outside the range are clamped to no force or full force.
        const float force = std::clamp((boxX - c.x - h) / (length - 2 * h), 0.0f, 1.0f);
        // Strength = 1 - cos(x π/2) with x = (distance - threshold) × strength / (size -
        // threshold).
        const float x = std::acos(1.0f - force) * 2.0f / 3.1415927f;
        // Undoes the joystick's mapping: a force of 0.5 gives acos(0.5) = π/3 and x = 2/3, and
        // full force gives x = 1. Dividing by the strength setting cancels the multiplication in
        // the formula above.
        const float distance =
            joystick->Threshold + x * (joystick->Size - joystick->Threshold) / settings->strength;
        const float a = elevation * engine::kDeg2Rad;
        // The pointer is pulled away from the shot as a bowstring is: for 35 degrees, pull is
        // about (-0.82, -0.57).
        const engine::Vec2 pull(-std::cos(a), -std::sin(a));
        engine::InputSystem& input = host_->Input();
        const engine::Vec2 press(900, 420);
        input.InjectPointerDown(press);
        Frames(1);
        // The distance is laid off from here and not from the press, so the 14 units that start
        // the drag do not add to the strength.
        const engine::Vec2 start = press + pull * 14.0f;  // past the drag threshold
        input.InjectPointerMove(start);
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            // Quarter steps with a frame after each; the fourth lands exactly on the point where
            // the pointer is later released, so the release does not change the aim.
            input.InjectPointerMove(start + pull * (distance * static_cast<float>(step) / 4));
            Frames(1);
        }
        // About two thirds of a second with the pointer still.
        Frames(40);
        input.InjectPointerUp(start + pull * distance);
        Frames(1);
    }

    std::set<Arrow*> PlayersArrows() {
        std::set<Arrow*> arrows;
        for (Arrow* arrow : host_->Engine().GetWorld().FindAll<Arrow>()) {
            // Layer 10 holds the player's arrows; the enemies' arrows are on 14 and are left out.
            if (arrow->GetGameObject().GetLayer() == 10)
                arrows.insert(arrow);
        }
        return arrows;
    }

    // Goes up when a level's preview ends, which the tests take as the start of the battle.
    int battles_ = 0;
    // Progress values in the order they were announced, so the last one is the current state.
    std::vector<float> progress_;
    int deaths_ = 0;

private:
    void Follow() {
        engine::Container* c = host_->AppContainer();
        // Runs before each frame but subscribes once: a set bus_ marks the work as done, and until
        // the container is built there is nothing to resolve from.
        if (bus_ || c == nullptr || !c->IsBuilt())
            return;
        bus_ = c->Resolve<engine::SignalBus>();
        subscriptions_.push_back(
            bus_->Subscribe<game::bowhold::PreviewEnded>([this](const auto&) { ++battles_; }));
        subscriptions_.push_back(bus_->Subscribe<game::bowhold::LevelProgressChanged>(
            [this](const game::bowhold::LevelProgressChanged& s) {
                progress_.push_back(s.currentProgress);
            }));
        // Counts a death without looking at which enemy fell or what hit it.
        subscriptions_.push_back(
            bus_->Subscribe<game::bowhold::EnemyDied>([this](const auto&) { ++deaths_; }));
    }

    // Members are destroyed in reverse order, so the subscriptions go before the bus pointer and
    // the frame hook.
    engine::Subscription hook_;
    std::shared_ptr<engine::SignalBus> bus_;
    std::vector<engine::Subscription> subscriptions_;
};

TEST_F(ShotThroughTheProgramTest, TheGameKeepsArrowsAwayFromTheCastleAndEnemyArrowsFromEnemies) {
    ASSERT_TRUE(RunUntil([&] { return battles_ > 0; }, 30));
    struct Pair {
        int a, b;
        bool meet;
    };
    const Pair pairs[] = {
        {10, 15, false},  // the player's arrows and the castle's blocks
        {10, 11, false},  // ... and the archers' bodies and parts
        {10, 12, false}, {10, 10, false},
        {14, 8, false},                   // the enemies' arrows and the enemies' bodies and parts
        {14, 9, false},  {8, 9, false},   // a body and its own parts
        {10, 8, true},                    // the player's arrows hit enemies
        {10, 9, true},   {14, 15, true},  // the enemies' arrows hit the castle
        {10, 0, true},                    // and every arrow the ground
        {14, 0, true},
    };
    engine::PhysicsWorld& physics = host_->Physics();
    // Both orders are asked, so a collision matrix set in one direction only would fail.
    for (const Pair& p : pairs) {
        EXPECT_EQ(physics.LayersCollide(p.a, p.b), p.meet) << p.a << " and " << p.b;
        EXPECT_EQ(physics.LayersCollide(p.b, p.a), p.meet) << p.b << " and " << p.a;
    }
}

TEST_F(ShotThroughTheProgramTest, ADraggedVolleyFliesTheClosedFormArcAndKillsAnEnemy) {
    ASSERT_TRUE(RunUntil([&] { return battles_ > 0; }, 30));
    auto joystick = Get<vexmoor::input::Joystick>();
    ASSERT_TRUE(StepUntil([&] { return joystick->IsEnabled(); }, 10)) << "aim enabled";
    ASSERT_NE(Bow().ClosestShootingPoint(), nullptr) << "the castle builder's line reached the bow";
    ASSERT_NE(Bow().FarthestShootingPoint(), nullptr);

    // Taken before the shot, so that arrows already in the world are not mistaken for the new
    // volley.
    const std::set<Arrow*> before = PlayersArrows();
    Shoot(35.0f, NearestEnemyX() - 3.0f);
    std::vector<Arrow*> volley;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (Arrow* arrow : PlayersArrows()) {
                // An arrow that is new but still at rest is passed over, because its velocity is
                // read below as the launch velocity.
                if (!before.count(arrow) && glm::length(arrow->rb->Velocity()) > 0.0f)
                    volley.push_back(arrow);
            }
            return !volley.empty();
        },
        2))
        << "the volley left";
    Arrow& arrow = *volley.front();
    const engine::Vec3 origin = arrow.GetTransform().Position();
    const engine::Vec3 launch = arrow.rb->Velocity();
    // Position, velocity and fixed time are sampled in the same frame, so t = 0 belongs to the
    // origin. Fixed time is used because the body moves in physics steps, not in frames.
    const double launchTime = host_->Engine().GetTime().fixedTime;
    const float g = game::bowhold::ProjectilesPhysics::GravityY();
    const float step = host_->Engine().GetTime().fixedDeltaTime;
    int samples = 0;
    // A handle turns false when the arrow is destroyed, so it is tested before each use where a
    // raw pointer would dangle.
    engine::Handle<Arrow> flying = &arrow;
    while (flying && !flying->IsStuck() && samples < 600) {
        Frames(1);
        // The frame just stepped may have stuck or removed the arrow, and a stopped arrow no
        // longer matches the arc.
        if (!flying || flying->IsStuck())
            break;
        const float t = static_cast<float>(host_->Engine().GetTime().fixedTime - launchTime);
        const engine::Vec3 expected = game::bowhold::ProjectilesPhysics::GetPosition(
            origin, launch, glm::length(launch), t, g);
        // The physics steps integrate velocity first, which lags the closed form by g·dt·t/2.
        const float tolerance = 0.02f + 0.5f * std::abs(g) * step * t;
        // After n steps the fall is g·dt²·n(n+1)/2, which is g·t²/2 plus g·dt·t/2. With |g| = 10,
        // a step of 0.02 and t = 1 the allowance is 0.02 + 0.1 = 0.12.
        EXPECT_NEAR(glm::length(flying->GetTransform().Position() - expected), 0.0f, tolerance)
            << "after " << t << " s";
        ++samples;
    }
    // Without this, a loop that ended at once would pass having compared nothing.
    EXPECT_GT(samples, 30) << "the arrow flew for a while";

    // Volleys at the nearest enemy until one falls.
    int volleys = 1;
    // The count starts at 1 for the volley already shot, so at most 11 more follow; if that one
    // killed, the loop is skipped.
    for (; volleys < 12 && deaths_ == 0; ++volleys) {
        // A death also ends the wait, since arrows still in flight can kill before the aim
        // returns; no further shot is then made.
        ASSERT_TRUE(StepUntil([&] { return joystick->IsEnabled() || deaths_ > 0; }, 10))
            << "the aim came back after volley " << volleys;
        if (deaths_ == 0)
            Shoot(35.0f, NearestEnemyX() - 3.0f);
        // The result is ignored on purpose: a miss just leads to the next volley.
        StepUntil([&] { return deaths_ > 0; }, 1.5);
    }
    EXPECT_GT(deaths_, 0) << "no enemy fell to " << volleys << " volleys";
    ASSERT_FALSE(progress_.empty());
    EXPECT_GT(progress_.back(), 0.0f);
    EXPECT_LE(progress_.back(), 1.0f);
}

}  // namespace
