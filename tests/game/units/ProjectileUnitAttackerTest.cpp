/*
 * Shoots real arrows under gravity and follows them until they stick in the ground. The attacker
 * aims at its current target, so UpdateAttackTarget comes before AttackTarget. Damage is not fixed
 * at the shot: when the arrow sticks, it goes to whoever is the target then, with the attack set
 * that is current then. Tests therefore read health before the shot or in flight, run frames until
 * the arrow sticks, and compare. Damage is counted from the 1000 health that MakeTarget gives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/animation/Registration.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/units/ProjectileUnitAttacker.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "game/bowhold/weapons/Registration.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/Registration.h"

namespace {

using game::bowhold::Arrow;
using game::bowhold::ProjectileUnitAttacker;
using unitstest::Attack;
using unitstest::Settings;

/// An archer 1 m up at the origin shooting test arrows over a ground box at a target 10 m
/// ahead; neither has a collider, so every arrow sticks in the ground.
class ProjectileUnitAttackerTest : public unitstest::UnitAssetsTest {
protected:
    ProjectileUnitAttackerTest() {
        physics.SetGravity({0, -9.81f, 0});
        engine::GameObject* ground = world.CreateObject("Ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->size = {100, 1, 100};
        // The size is read when the collider joins the world.
        box->SetEnabled(false);
        box->SetEnabled(true);
        // A target can be shot at only after it has been through a frame, which the Frame below
        // gives it.
        target = MakeTarget("Target", {0, 0, 10});
        shooter = MakeShooter();
        Frame();
    }

    unitstest::DefenceParts MakeTarget(const std::string& name, engine::Vec3 position) {
        unitstest::DefenceParts made = MakeDefence(1000, name);
        made.object->GetTransform().SetPosition(position);
        return made;
    }
    ProjectileUnitAttacker* MakeShooter() {
        engine::GameObject* archer = world.CreateObject("Archer");
        // Inactive until the settings, template and angle are set, so the attacker starts with all
        // three.
        archer->SetActive(false);
        archer->GetTransform().SetPosition({0, 1, 0});
        auto* made = archer->AddComponent<ProjectileUnitAttacker>();
        // The two damages differ so that a test can tell by the health lost which attack was
        // dealt.
        made->attackSettings = Settings({Attack("Shot", 12.0f, 25), Attack("Volley", 12.0f, 35)});
        made->projectileTemplate = "Units/TestArrow";
        made->shootAngle = 30.0f;
        archer->SetActive(true);
        return made;
    }
    /// The arrow shot last: the newest root named "Arrow".
    Arrow* LastArrow() const {
        // Null until something has been shot; the tests use that to prove that no arrow was made.
        auto arrows = world.FindAll<Arrow>();
        return arrows.empty() ? nullptr : arrows.back();
    }
    /// Frames until no arrow flies any more; false after 5 s.
    bool RunUntilStuck() {
        // 250 frames of 0.02 s make the 5 s. Just the newest arrow is looked at, so this has to be
        // called after the shot: an older arrow that is already stuck would end the wait at once.
        for (int i = 0; i < 250; ++i) {
            Arrow* arrow = LastArrow();
            if (arrow != nullptr && arrow->IsStuck())
                return true;
            Frame();
        }
        return false;
    }
    static int Damage(const unitstest::DefenceParts& parts) {
        return 1000 - parts.health->CurrentHealth();
    }

    unitstest::DefenceParts target;
    ProjectileUnitAttacker* shooter = nullptr;
};

TEST_F(ProjectileUnitAttackerTest, AnArrowStuckInTheGroundStillDealsTheAttackSetAfterTheShot) {
    // The set is drawn at random, so repeated shots give both attacks a chance to come up.
    for (int shot = 0; shot < 4; ++shot) {
        shooter->UpdateAttackTarget(target.receiver);
        const int before = Damage(target);
        shooter->AttackTarget(nullptr);  // aims at the current target whatever it is given
        // Read after the shot, when the attacker has already moved on to its next set. If "Shot"
        // was current at the shot and "Volley" is now, the arrow deals 35 and not 25.
        const int next = shooter->CurrentAttack().Setup.initialDamage;
        EXPECT_EQ(Damage(target), before) << "nothing before the arrow sticks";
        ASSERT_TRUE(RunUntilStuck());
        // A flying arrow is a root object; sticking hangs it under what it hit.
        EXPECT_NE(LastArrow()->GetTransform().GetParent(), nullptr);
        EXPECT_EQ(Damage(target) - before, next);
    }
}

TEST_F(ProjectileUnitAttackerTest, TheDamageGoesToWhateverIsTheTargetWhenTheArrowSticks) {
    // Stands 5 m to the side of the line of flight, so it can lose health only by being made the
    // target.
    unitstest::DefenceParts other = MakeTarget("Other", {5, 0, 5});
    Frame();
    // "target died" has to stay last, because the target is not revived and a later case would
    // find it dead.
    const struct {
        const char* name;
        std::function<void()> inFlight;
        bool targetHit, otherHit;
    } cases[] = {
        {"unchanged", [] {}, true, false},
        {"retargeted", [&] { shooter->UpdateAttackTarget(other.receiver); }, false, true},
        {"cleared", [&] { shooter->UpdateAttackTarget(nullptr); }, false, false},
        {"target died",
         [&] {
             talvo::damage::InitialAttack lethal;
             lethal.Damage = 2000;
             target.defence->InitialAffectWith(lethal);
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shooter->UpdateAttackTarget(target.receiver);
        shooter->AttackTarget(target.receiver);
        // 0.1 s of a flight that takes about a second, so the change falls well before the arrow
        // sticks.
        Frames(5);
        c.inFlight();
        // Counted after the change, because the lethal hit takes health of its own that must not
        // pass for the arrow's.
        const int targetBefore = Damage(target), otherBefore = Damage(other);
        ASSERT_TRUE(RunUntilStuck());
        // Whether health was lost is enough here; the amount, 25 or 35, depends on the draw.
        EXPECT_EQ(Damage(target) > targetBefore, c.targetHit);
        EXPECT_EQ(Damage(other) > otherBefore, c.otherHit);
    }
}

TEST_F(ProjectileUnitAttackerTest, TheShotRisesAtTheShootAngleWithTheBallisticSpeed) {
    // Without the random spread the speed and angle can be compared with the computed values.
    shooter->angleRandomness = 0.0f;
    shooter->speedRandomness = 0.0f;
    const engine::Vec3 origin{0, 1, 0};
    // From 1 m up, a line at 30 degrees is at 1 + 10 x tan 30 = 6.8 m when it is 10 m out. Gravity
    // bends the path below that line, so a target at a height of 30 m cannot be hit at any speed.
    const struct {
        const char* name;
        engine::Vec3 at;
        float speed;
    } cases[] = {
        {"reachable",
         {0, 0, 10},
         game::bowhold::ProjectilesPhysics::GetStartSpeed(origin, {0, 0, 10}, 30.0f)},
        // Above the launch line no speed reaches it: the flat fallback.
        {"above the launch line", {0, 30, 10}, ProjectileUnitAttacker::kMaxStartSpeed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.object->GetTransform().SetPosition(c.at);
        shooter->UpdateAttackTarget(target.receiver);
        shooter->AttackTarget(nullptr);
        // Read before a frame runs, while gravity has not yet changed the launch velocity.
        const engine::Vec3 velocity = LastArrow()->rb->Velocity();
        EXPECT_NEAR(glm::length(velocity), c.speed, 1e-3f);
        // The length along the ground, so that atan2 gives the angle of the climb whatever way the
        // shot faces.
        const float horizontal = std::hypot(velocity.x, velocity.z);
        EXPECT_NEAR(std::atan2(velocity.y, horizontal) * engine::kRad2Deg, 30.0f, 1e-3f);
        EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
        EXPECT_GT(velocity.z, 0.0f);
    }
}

TEST_F(ProjectileUnitAttackerTest, NoArrowIsShotAtAMissingOrInactiveTarget) {
    unitstest::DefenceParts fresh = MakeTarget("Fresh", {0, 0, 8});  // not started yet
    for (talvo::damage::AttackReceiver* aim :
         {static_cast<talvo::damage::AttackReceiver*>(nullptr), fresh.receiver}) {
        shooter->UpdateAttackTarget(aim);
        // A live target is passed in on purpose: it must not stand in for the missing or inactive
        // current one.
        shooter->AttackTarget(target.receiver);
        EXPECT_EQ(LastArrow(), nullptr);
        // The lowest float is the value from before the first attack, so a refused shot does not
        // count as one.
        EXPECT_EQ(shooter->LastAttackTime(), std::numeric_limits<float>::lowest());
    }
}

TEST_F(ProjectileUnitAttackerTest, ATemplateWithoutAnArrowFailsAndLeavesNothing) {
    shooter->projectileTemplate = "Units/NotAnArrow";
    shooter->UpdateAttackTarget(target.receiver);
    // The error comes after the template could already have been instantiated; an equal count
    // afterwards shows that no stray object stays in the world.
    const size_t objects = world.ObjectCount();
    try {
        shooter->AttackTarget(nullptr);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Units/NotAnArrow"), std::string::npos) << e.what();
    }
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(shooter->LastAttackTime(), std::numeric_limits<float>::lowest());
}

TEST_F(ProjectileUnitAttackerTest, AnArcherDestroyedWhileItsArrowFliesDealsNothingLater) {
    shooter->UpdateAttackTarget(target.receiver);
    shooter->AttackTarget(nullptr);
    Frames(3);
    // The arrow is a root object, so it outlives the archer and still sticks. With the attacker
    // gone, the hit has to pass without dealing damage or touching the destroyed component.
    world.Destroy(&shooter->GetGameObject());
    ASSERT_TRUE(RunUntilStuck());
    EXPECT_EQ(Damage(target), 0);
}

}  // namespace
