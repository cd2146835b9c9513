/*
 * Runs whole soldiers through their state graph frame by frame and checks walking, striking, dying
 * and being destroyed midway. A test typically gives the attacker a target or deals a lethal hit,
 * steps frames until the machine reports the wanted state, and then reads the dummy's lost health
 * or the condition of the soldier's body. Damage on the dummy adds up within a test, so tests with
 * several cases either expect the running total or compare with a reading taken before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/units/UnitStatesFixture.h"

namespace {

using talvo::damage::AttackModifierType;
using talvo::damage::PostAttack;
using unitstest::UnitStatesTest;

/// A soldier sent at a dummy target of 1000 health at z = 3, its attack spot at z = 1.5.
class SoldierTest : public UnitStatesTest {
protected:
    // The frame at the end lets the machine enter its first state, so tests begin in Initial.
    SoldierTest() : soldier(MakeSoldier()), dummy(MakeDefence(1000, "Dummy")) {
        dummy.object->GetTransform().SetPosition({0, 0, 3});
        Frame();
    }

    void SendAtDummy() { SendAtDummy(soldier); }
    void SendAtDummy(Soldier& s) {
        s.parts.attacker->UpdateAttackTarget(dummy.receiver, {0, 0, 3}, {0, 0, 1.5f});
    }
    bool RunUntil(const std::string& state) { return RunUntil(soldier, state); }
    /// Runs frames until the machine of `s` is in `state`; false when 300 were not enough.
    bool RunUntil(const Soldier& s, const std::string& state) {
        // The state is checked before a frame is run, so being there already costs no time. 300
        // frames of 0.02 s make 6 s, far more than the 0.3 s it takes to walk 1.5 m at 5 m/s or
        // the cooldown of 1 s.
        for (int i = 0; i < 300; ++i) {
            if (s.StateName() == state)
                return true;
            Frame();
        }
        return false;
    }
    int DummyDamage() const { return 1000 - dummy.health->CurrentHealth(); }

    Soldier soldier;
    unitstest::DefenceParts dummy;
};

TEST_F(SoldierTest, ItWalksToTheSpotThenStrikesAtTheAttackPointOfItsAnimation) {
    EXPECT_EQ(soldier.StateName(), "Initial");
    SendAtDummy();
    ASSERT_TRUE(RunUntil("Walk"));
    EXPECT_TRUE(soldier.parts.movement->IsChaseEnabled());
    ASSERT_TRUE(RunUntil("Await"));
    EXPECT_FALSE(soldier.parts.movement->IsChaseEnabled()) << "the walk's exit stops it";
    // The comparison is exact: the last step has to land on the spot, neither beyond it nor just
    // short of it.
    EXPECT_EQ(soldier.parts.object->GetTransform().Position(), engine::Vec3(0, 0, 1.5f));

    ASSERT_TRUE(RunUntil("Attack"));
    EXPECT_EQ(DummyDamage(), 0);
    EXPECT_FALSE(soldier.attack->IsCompleted());
    Frames(30);  // 0.6 s: past the hit moment (0.5), before the end (0.9)
    EXPECT_EQ(DummyDamage(), 10);
    EXPECT_FALSE(soldier.attack->IsCompleted());
    ASSERT_TRUE(RunUntil("Await"));
    EXPECT_EQ(DummyDamage(), 10);
}

TEST_F(SoldierTest, TheStrikeGoesToTheTargetOfTheAttacksStartOrToNone) {
    unitstest::DefenceParts other = MakeDefence(1000, "Other");
    Frame();
    // The cases share one soldier and one dummy. The first strike leaves 990 health; the killing
    // hit of 1000 then brings the total to 1000, not 1010, so health stops at 0 and the strike on
    // the dead dummy adds nothing. The dummy stays dead, so that case has to be last.
    const struct {
        const char* name;
        std::function<void()> duringAttack;
        int dummyDamage;
    } cases[] = {
        {"target changed", [&] { soldier.parts.attacker->UpdateAttackTarget(other.receiver); }, 10},
        {"target died", [&] { dummy.defence->InitialAffectWith(Hit(1000, {})); }, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendAtDummy();
        ASSERT_TRUE(RunUntil("Attack"));
        c.duringAttack();
        ASSERT_TRUE(RunUntil("Await"));
        EXPECT_EQ(DummyDamage(), c.dummyDamage);
        EXPECT_EQ(other.health->CurrentHealth(), 1000);
    }
}

TEST_F(SoldierTest, AnAttackWithoutATargetStillPlaysToItsEnd) {
    ASSERT_TRUE(RunUntil("Initial"));
    // A spot 0.01 m away gives the chaser somewhere to go, which Initial needs to pass on to Walk,
    // yet it is closer than one step of 0.1 m.
    soldier.parts.attacker->UpdateAttackTarget(nullptr, {0, 0, 0.01f}, {0, 0, 0.01f});
    ASSERT_TRUE(RunUntil("Attack"));
    ASSERT_TRUE(RunUntil("Await"));
    // Still the value from before any attack: a strike without a target does not count as one for
    // the cooldown.
    EXPECT_EQ(soldier.parts.attacker->LastAttackTime(), std::numeric_limits<float>::lowest());
}

TEST_F(SoldierTest, TheKillingHitDecidesHowTheBodyFalls) {
    // Both pushes come out at speed 10 along the hit: {3, 0, 4} has length 5 and becomes {6, 0,
    // 8}, while {0, -2, -8} loses its vertical part and becomes {0, 0, -10}. The explosion throws
    // the sword, the plain arrow the spine; the burning tick is given no direction, and nothing
    // moves.
    const struct {
        const char* name;
        std::function<void(game::bowhold::UnitDefence&)> kill;
        bool modelShown, swordOff;  // a hidden model is not made limp
        engine::Vec3 swordVelocity, spineVelocity;
    } cases[] = {
        {"explosive arrow",
         [](auto& d) {
             d.InitialAffectWith(
                 Hit(100, {AttackModifierType::Base, AttackModifierType::Explosive}, {3, 0, 4}));
         },
         false,
         true,
         {6, 0, 8},
         {0, 0, 0}},
        {"plain arrow",
         [](auto& d) {
             d.InitialAffectWith(Hit(100, {AttackModifierType::Base}, {0, -2, -8}));
         },
         true,
         true,
         {0, 0, 0},
         {0, 0, -10}},
        {"burning tick",
         [](auto& d) { d.SingleAffectWith(PostAttack(100, AttackModifierType::Burning)); },
         true,
         false,
         {0, 0, 0},
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No transition leads out of Death, so each case needs a fresh soldier.
        Soldier s = MakeSoldier();
        Frame();
        c.kill(*s.parts.defence);
        Frames(5);
        ASSERT_EQ(s.StateName(), "Death");
        EXPECT_EQ(s.ragdoll->IsOn(), !c.modelShown) << "limp";
        EXPECT_EQ(s.model->ActiveSelf(), c.modelShown);
        EXPECT_EQ(s.sword->GetTransform().GetParent() == nullptr, c.swordOff);
        const float tolerance = 1e-3f;
        EXPECT_NEAR(glm::length(s.sword->Velocity() - c.swordVelocity), 0.0f, tolerance);
        if (c.modelShown) {
            EXPECT_NEAR(glm::length(s.Body(9).Velocity() - c.spineVelocity), 0.0f, tolerance);
        }
        EXPECT_FALSE(s.death->IsCompleted());
    }
}

TEST_F(SoldierTest, TwoLethalHitsInOneFrameEnterDeathOnce) {
    // Declared ahead of the subscription, so that it outlives the callback that captures it by
    // reference.
    int looks = 0;
    engine::Subscription counted =
        soldier.materials->OnCustomMaterialsSet.Subscribe([&] { ++looks; });
    soldier.parts.defence->InitialAffectWith(Hit(100, {AttackModifierType::Base}));
    soldier.parts.defence->InitialAffectWith(Hit(100, {AttackModifierType::Base}));
    Frames(5);
    EXPECT_EQ(soldier.StateName(), "Death");
    EXPECT_EQ(looks, 2) << "one death look: one slot of one renderer, then once more";
}

TEST_F(SoldierTest, AUnitOrOneOfItsStatesDestroyedMidStateLeavesNothingBehind) {
    const auto attackObject = [](Soldier& s) { return &s.attack->GetGameObject(); };
    const auto walkObject = [](Soldier& s) { return &s.walk->GetGameObject(); };
    const auto unitObject = [](Soldier& s) { return s.parts.object; };
    const struct {
        const char* name;
        const char* state;
        bool killFirst;
        std::function<engine::GameObject*(Soldier&)> destroyed;
    } cases[] = {
        {"unit, walking", "Walk", false, unitObject},
        {"unit, awaiting", "Await", false, unitObject},
        {"unit, attacking", "Attack", false, unitObject},
        {"unit, dying", "Death", true, unitObject},
        // The animator plays on and raises the attack's moments; the chaser arrives.
        {"attack state, attacking", "Attack", false, attackObject},
        {"movement state, walking", "Walk", false, walkObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Soldier s = MakeSoldier();
        Frame();
        // Read anew for each case, because the dummy is shared. After the destruction the dummy
        // alone is examined, since pointers in s may lead to objects that are gone.
        const int damageBefore = DummyDamage();
        SendAtDummy(s);
        if (c.killFirst)
            s.parts.defence->InitialAffectWith(Hit(100, {AttackModifierType::Base}));
        ASSERT_TRUE(RunUntil(s, c.state));
        world.Destroy(c.destroyed(s));
        Frames(100);  // 2 s: well past an attack's hit and end, and any arrival
        EXPECT_EQ(DummyDamage(), damageBefore);
    }
}

TEST_F(UnitStatesTest, ADeathStateOutsideAUnitFailsAtCreation) {
    engine::GameObject* loose = world.CreateObject("Loose");
    // On an inactive object the state's start-up waits for SetActive(true), and the failure is
    // then looked for in the log, not as an exception.
    loose->SetActive(false);
    loose->AddComponent<game::bowhold::DeathState>();
    loose->SetActive(true);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error,
                                    "Cannot find Last Attack keeper at parent object"));
}

}  // namespace
