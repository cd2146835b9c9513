/*
 * Checks when the unit rules for cooldown, chase, attack reach and death report themselves valid.
 * The fixture builds one fighter, and a test hangs the rule on a child object, so the rule has to
 * reach the attacker, movement or defence through the unit's root. The tests then drive those
 * parts directly, step the engine clock where time matters, and read IsValid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bowhold/units/UnitRules.h"
#include "game/units/UnitsFixture.h"

namespace {

using game::bowhold::AttackChasingRule;
using game::bowhold::AttackCooldownRule;
using game::bowhold::AttackReadinessRule;
using game::bowhold::DeathDamageRule;
using unitstest::Attack;
using unitstest::Settings;

/// A knight whose rules sit on objects below its root and find its parts through it.
class UnitRulesTest : public unitstest::UnitsTest {
protected:
    UnitRulesTest() : knight(MakeFighter(Settings({Attack("Slash", 2.0f, 100)}, 1.0f))) {}

    double Now() const { return engine.GetTime().time; }

    unitstest::FighterParts knight;
};

TEST_F(UnitRulesTest, CooldownIsOverStrictlyAfterItsDuration) {
    auto* rule = AddChildPart<AttackCooldownRule>(*knight.object, "Cooldown");
    EXPECT_EQ(rule->attacker.Get(), knight.attacker);
    EXPECT_TRUE(rule->IsValid()) << "before the first attack";

    unitstest::DefenceParts dummy = MakeDefence(1000, "Dummy");
    while (Now() < 10.0)
        Frame(0.25);  // quarters add up exactly
    ASSERT_EQ(Now(), 10.0);
    knight.attacker->AttackTarget(dummy.receiver);
    ASSERT_EQ(knight.attacker->LastAttackTime(), 10.0f);

    // With the attack at 10 and a cooldown of 1 s, 11.0 lies exactly on the limit and is still
    // false; the next quarter, 11.25, is the first true. The times must rise, since the loop can
    // only move the clock forward.
    const struct {
        double time;
        bool valid;
    } cases[] = {{10.0, false}, {10.5, false}, {11.0, false}, {11.25, true}, {12.0, true}};
    for (const auto& c : cases) {
        while (Now() < c.time)
            Frame(0.25);
        EXPECT_EQ(rule->IsValid(), c.valid) << "at " << c.time;
    }
}

TEST_F(UnitRulesTest, ChasingHoldsWhileTheChaserHasSomewhereToGo) {
    auto* rule = AddChildPart<AttackChasingRule>(*knight.object, "Chasing");
    EXPECT_FALSE(rule->IsValid()) << "no target";
    knight.movement->SetTargetPoint({0, 0, 0.1f}, {0, 0, 5});
    EXPECT_TRUE(rule->IsValid()) << "a point";
    knight.movement->SetTargetTransform(&MakeDefence(10, "Castle").object->GetTransform(), 1.0f);
    EXPECT_TRUE(rule->IsValid()) << "a transform";

    // The point is 0.1 m away, less than the 0.2 m step, so a single frame with the chase on is
    // enough to arrive.
    knight.movement->SetTargetPoint({0, 0, 0.1f}, {0, 0, 5});
    knight.movement->SetIsChaseEnabled(true);
    knight.movement->movesSpeed = 10.0f;  // 0.2 m a frame
    Frame();
    EXPECT_FALSE(rule->IsValid()) << "arrived";
}

TEST_F(UnitRulesTest, ReadinessFollowsTheAttackersReach) {
    auto* rule = AddChildPart<AttackReadinessRule>(*knight.object, "Ready");
    // The second vector stays at 3, beyond the reach of 2, in both calls, so the third one
    // decides. 1.99 is inside, while exactly 2.0 is already out.
    knight.attacker->UpdateAttackTarget(nullptr, {0, 0, 3}, {0, 0, 1.99f});
    EXPECT_TRUE(rule->IsValid());
    knight.attacker->UpdateAttackTarget(nullptr, {0, 0, 3}, {0, 0, 2.0f});
    EXPECT_FALSE(rule->IsValid());
}

TEST_F(UnitRulesTest, DeathRaisesTheRuleOnceUntilItsTransitionFires) {
    auto* rule = AddChildPart<DeathDamageRule>(*knight.object, "Death");
    EXPECT_FALSE(rule->IsValid());

    talvo::damage::InitialAttack lethal;
    lethal.Damage = 100;
    knight.defence->InitialAffectWith(lethal);
    EXPECT_TRUE(rule->IsValid());
    // MarkTriggered spends the death, so neither the second hit nor the frame after it may raise
    // the rule again.
    rule->MarkTriggered();
    knight.defence->InitialAffectWith(lethal);  // a second lethal hit in the same frame
    EXPECT_FALSE(rule->IsValid());
    Frame();
    EXPECT_FALSE(rule->IsValid());
}

TEST_F(UnitRulesTest, ADestroyedDeathRuleStopsListening) {
    auto* rule = AddChildPart<DeathDamageRule>(*knight.object, "Death");
    EXPECT_EQ(knight.health->OnDeath().ListenerCount(), 1u);
    world.DestroyImmediate(&rule->GetGameObject());
    EXPECT_EQ(knight.health->OnDeath().ListenerCount(), 0u);
    // This death is raised with the rule's object gone; a listener left behind would be called on
    // a destroyed rule.
    knight.health->HandleDamage(100);
}

TEST_F(UnitRulesTest, RulesOutsideAUnitAreNeverValid) {
    engine::GameObject* loose = world.CreateObject("Loose");
    EXPECT_FALSE(loose->AddComponent<AttackChasingRule>()->IsValid());
    EXPECT_FALSE(loose->AddComponent<AttackCooldownRule>()->IsValid());
    EXPECT_FALSE(loose->AddComponent<AttackReadinessRule>()->IsValid());
    EXPECT_FALSE(loose->AddComponent<DeathDamageRule>()->IsValid());
}

}  // namespace
