/*
 * Checks how a setup, the editable description of an attack, is turned into an attack, without a
 * world or a receiver. CreateAttack copies the initial damage and tags, stores the given point and
 * direction, and asks each creator in turn for a new modifier. The setup can therefore be reused
 * and edited freely between attacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/talvo/damage/AttackSetup.h"

namespace {

using talvo::damage::AttackModifierType;
using talvo::damage::AttackSetup;
using talvo::damage::ModifierAffectType;
using talvo::damage::TickingAttackModifier;

TEST(AttackSetupTest, DefaultSetupMakesTwentyBaseDamageWithoutModifiers) {
    AttackSetup setup;
    const engine::Vec3 point{1, 2, 3};
    const engine::Vec3 direction{0, -30, 4};  // a velocity: kept, not normalised
    talvo::damage::Attack attack = setup.CreateAttack(point, direction);

    ASSERT_TRUE(attack.InitialAttack.has_value());
    EXPECT_EQ(attack.InitialAttack->Damage, 20);
    EXPECT_EQ(attack.InitialAttack->DealtDamage(), 20);
    EXPECT_EQ(attack.InitialAttack->Types, std::vector{AttackModifierType::Base});
    EXPECT_EQ(attack.InitialAttack->Point, point);
    EXPECT_EQ(attack.InitialAttack->Direction, direction);
    EXPECT_TRUE(attack.Modifiers.empty());
}

// The setup is changed after the attack was made, and the attack must still hold 20 damage and
// both tags.
TEST(AttackSetupTest, AttackCopiesTheSetupSoLaterEditsDoNotReachIt) {
    AttackSetup setup;
    setup.initialAttackModifiers = {AttackModifierType::Burning, AttackModifierType::Explosive};
    talvo::damage::Attack attack = setup.CreateAttack({}, {});
    setup.initialAttackModifiers.clear();
    setup.initialDamage = 1;

    std::vector<AttackModifierType> tags = attack.InitialAttack->ModifierTypes();
    EXPECT_EQ(tags, (std::vector{AttackModifierType::Burning, AttackModifierType::Explosive}));
    EXPECT_EQ(attack.InitialAttack->Damage, 20);
    tags.clear();  // a new list per read
    EXPECT_EQ(attack.InitialAttack->ModifierTypes().size(), 2u);
}

/// What a creator's modifier holds.
struct ExpectedModifier {
    // A row of expected values: duration in seconds, frequency in ticks per second, and tickDamage
    // as the whole number that GetTick deals after any rounding.
    AttackModifierType type;
    float duration;
    float frequency;
    int tickDamage;
};

// Creators are shared between attacks but modifiers are not, so the two attacks must hold
// different objects at every index. The rows of expected follow the order of the creators, as they
// are compared by position.
TEST(AttackSetupTest, CreatorsWithDefaultsMakeFreshModifiersInArrayOrder) {
    AttackSetup setup;
    setup.attackModifiers = {std::make_shared<talvo::damage::ElectricModifierCreator>(),
                             std::make_shared<talvo::damage::BurningModifierCreator>(),
                             std::make_shared<talvo::damage::FreezingModifierCreator>()};
    const std::vector<ExpectedModifier> expected = {
        {AttackModifierType::Electric, 2.0f, 3.0f, 1},
        {AttackModifierType::Burning, 5.0f, 1.0f, 5},
        {AttackModifierType::Freezing, 5.0f, 1.0f, 5},
    };

    talvo::damage::Attack first = setup.CreateAttack({}, {});
    talvo::damage::Attack second = setup.CreateAttack({}, {});
    // Has to stop the test on a mismatch, since the loop indexes Modifiers by the size of
    // expected.
    ASSERT_EQ(first.Modifiers.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(first.Modifiers[i].get(), second.Modifiers[i].get());
        EXPECT_EQ(first.Modifiers[i]->Type(), expected[i].type);
        EXPECT_EQ(first.Modifiers[i]->AffectType(), ModifierAffectType::Ticking);
        auto* ticking = dynamic_cast<TickingAttackModifier*>(first.Modifiers[i].get());
        ASSERT_NE(ticking, nullptr);
        EXPECT_EQ(ticking->OverallDuration(), expected[i].duration);
        EXPECT_EQ(ticking->TicksFrequency(), expected[i].frequency);
        talvo::damage::PostAttack tick = ticking->GetTick();
        EXPECT_EQ(tick.Damage, expected[i].tickDamage);
        EXPECT_EQ(tick.Type, expected[i].type);
        EXPECT_EQ(tick.ModifierTypes(), std::vector{expected[i].type});
    }
}

// Electric damage is a float and rounds up: 2.01 becomes 3, and -0.5 becomes 0 rather than -1. 3e9
// does not fit an int and is held at the largest one, because converting an out-of-range float is
// undefined in C++. Burning and base damage are given as whole numbers and pass through unchanged.
TEST(AttackSetupTest, TickDamageOfTheRecordsRoundsUpOnlyForElectric) {
    struct Case {
        std::unique_ptr<talvo::damage::TickingAttackModifier> modifier;
        int expected;
    };
    // A plain array builds each case in place; a vector's braced list would have to copy the
    // unique_ptr members.
    Case cases[] = {
        {std::make_unique<talvo::damage::ElectricAttack>(0.4f, 1.0f, 1.0f), 1},
        {std::make_unique<talvo::damage::ElectricAttack>(2.0f, 1.0f, 1.0f), 2},
        {std::make_unique<talvo::damage::ElectricAttack>(2.01f, 1.0f, 1.0f), 3},
        {std::make_unique<talvo::damage::ElectricAttack>(-0.5f, 1.0f, 1.0f), 0},
        {std::make_unique<talvo::damage::ElectricAttack>(3e9f, 1.0f, 1.0f), 2147483647},
        {std::make_unique<talvo::damage::BurningAttack>(7, 1.0f, 1.0f), 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.modifier->GetTick().Damage, c.expected) << ToString(c.modifier->Type());
    EXPECT_EQ(talvo::damage::BaseAttack(12).GetTick().Damage, 12);
    EXPECT_EQ(talvo::damage::BaseAttack(12).GetTick().Type, AttackModifierType::Base);
}

// The valid creator in slot 0 does not save the attack: the empty slot 1 makes the whole call
// throw, and the message names its index.
TEST(AttackSetupTest, EmptyCreatorSlotIsAClearErrorAndBuildsNothing) {
    AttackSetup setup;
    setup.attackModifiers = {std::make_shared<talvo::damage::BurningModifierCreator>(), nullptr};
    try {
        (void)setup.CreateAttack({}, {});
        FAIL() << "an empty creator slot was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("attackModifiers[1] holds no creator"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
