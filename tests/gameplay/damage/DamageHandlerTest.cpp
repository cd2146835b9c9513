/*
 * Checks how a handler's configured fields become its health, how damage lowers that health, and
 * which notices go out in what order. `Make` builds a handler on an inactive object, sets its
 * fields, activates it and then subscribes, writing damage and death into one shared list so that
 * a test can compare their order as well as their content. Tests that check only what follows a
 * setup hit clear that list first. The rest covers changes to the maximum, both accepted and
 * refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace {

using talvo::damage::DamageHandler;
using talvo::damage::HandledDamageInfo;

/// A handler created with given fields, recording its notices.
class DamageHandlerTest : public enginetest::ManualEngineTest {
protected:
    // Subscribing comes after activation, so only what happens once the handler is awake reaches
    // `notices`. The fixture has one pair of subscriptions, which a second call assigns anew,
    // while `notices` carries over between calls.
    DamageHandler* Make(int maxHealth, float normalizedStartHealth = 1.0f) {
        engine::GameObject* object = world.CreateObject("Knight");
        object->SetActive(false);  // fields are read when it awakes
        auto* handler = object->AddComponent<DamageHandler>();
        handler->maxHealth = maxHealth;
        handler->normalizedStartHealth = normalizedStartHealth;
        object->SetActive(true);
        damageSub = handler->OnDamageTaken().Subscribe([this](HandledDamageInfo info) {
            notices.push_back("damage " + std::to_string(info.FromHealth) + "->" +
                              std::to_string(info.ToHealth));
        });
        deathSub = handler->OnDeath().Subscribe([this] { notices.push_back("death"); });
        return handler;
    }

    std::vector<std::string> notices;
    engine::Subscription damageSub;
    engine::Subscription deathSub;
};

TEST_F(DamageHandlerTest, StartHealthIsTheFractionOfTheMaximumRoundedUp) {
    struct Case {
        int maxHealth;
        float normalized;
        int expected;
    };
    // 15 x 0.5 is 7.5 and gives 8; 3 x 0.1 is about 0.3 and gives 1, so a small positive fraction
    // still starts alive. The last row guards the int range: 2147483647 has no exact float and
    // rounds to 2147483648, which no longer fits an int.
    const Case cases[] = {
        {100, 1.0f, 100},
        {15, 0.5f, 8},
        {3, 0.1f, 1},
        {10, 0.0f, 0},
        // Float arithmetic, as edited data is float: 0.1f * 10 rounds to exactly 1.
        {10, 0.1f, 1},
        {2147483647, 1.0f, 2147483647},
    };
    for (const Case& c : cases) {
        DamageHandler* handler = Make(c.maxHealth, c.normalized);
        EXPECT_EQ(handler->CurrentHealth(), c.expected) << c.maxHealth << " x " << c.normalized;
        EXPECT_EQ(handler->MaxHealth(), c.maxHealth);
    }
}

TEST_F(DamageHandlerTest, HandlerLeftAtItsDefaultsStartsAtAHundredOfAHundred) {
    // The object is not deactivated here, so the handler comes up with its own defaults, and its
    // health is read without running a frame.
    auto* handler = world.CreateObject("Peasant")->AddComponent<DamageHandler>();
    EXPECT_EQ(handler->MaxHealth(), 100);
    EXPECT_EQ(handler->CurrentHealth(), 100);
    EXPECT_EQ(handler->CurrentNormalizedHealth(), 1.0f);
}

TEST_F(DamageHandlerTest, DamageBeyondHealthIsClampedAndDeathComesOnceAfterTheNotice) {
    DamageHandler* handler = Make(20);
    // The notice carries the real drop, 20 to 0, and not the 30 asked for.
    EXPECT_TRUE(handler->HandleDamage(30));
    EXPECT_EQ(handler->CurrentHealth(), 0);
    EXPECT_EQ(handler->CurrentNormalizedHealth(), 0.0f);
    EXPECT_EQ(notices, (std::vector<std::string>{"damage 20->0", "death"}));

    notices.clear();
    // A hit on a handler already at 0 returns false and sends nothing, which is what keeps death
    // from being announced twice.
    EXPECT_FALSE(handler->HandleDamage(5));
    EXPECT_TRUE(notices.empty());
}

TEST_F(DamageHandlerTest, DeathIsTestedAfterTheDamageListenersRan) {
    DamageHandler* handler = Make(10);
    // A listener that takes the rest of the health during the notice: one death, after it.
    engine::Subscription finisher =
        handler->OnDamageTaken().Subscribe([handler](HandledDamageInfo info) {
            // This condition ends the recursion. The hit of 4 reports 10->6, the nested hit takes
            // the remaining 6 and reports 6->0, and that nested notice finds nothing left to take.
            if (info.ToHealth > 0)
                handler->HandleDamage(info.ToHealth);
        });
    EXPECT_TRUE(handler->HandleDamage(4));
    EXPECT_EQ(notices, (std::vector<std::string>{"damage 10->6", "damage 6->0", "death"}));
}

TEST_F(DamageHandlerTest, ZeroOrNegativeDamageChangesNothing) {
    DamageHandler* handler = Make(50);
    // The last amount is the smallest int, written as a subtraction because 2147483648 is not an
    // int literal. Code that negated it would overflow.
    for (int amount : {0, -1, -2147483647 - 1}) {
        EXPECT_FALSE(handler->HandleDamage(amount)) << amount;
        EXPECT_EQ(handler->CurrentHealth(), 50) << amount;
    }
    EXPECT_TRUE(handler->HandleDamage(49));
    // A single entry proves that the three ignored amounts sent no notice either; the fraction
    // left is 1 / 50 = 0.02.
    EXPECT_EQ(notices, std::vector<std::string>{"damage 50->1"});
    EXPECT_FLOAT_EQ(handler->CurrentNormalizedHealth(), 0.02f);
}

TEST_F(DamageHandlerTest, SetMaxHealthKeepsTheFractionOnlyWhenRelative) {
    struct Case {
        int damage;
        int newMax;
        bool relative;
        int expectedHealth;
    };
    // In the first row 50 of 100 is half, and half of 150 is 75; without `relative` the 50 stays
    // as a plain number.
    const Case cases[] = {
        {50, 150, true, 75},
        {50, 150, false, 50},
        {67, 10, true, 4},    // 0.33 of 10, rounded up
        {0, 40, false, 100},  // health above the new maximum is kept as it is
    };
    for (const Case& c : cases) {
        DamageHandler* handler = Make(100);
        handler->HandleDamage(c.damage);
        // Drops the notice of the setup hit, so the later check sees only what `SetMaxHealth`
        // itself sends.
        notices.clear();
        handler->SetMaxHealth(c.newMax, c.relative);
        EXPECT_EQ(handler->MaxHealth(), c.newMax);
        EXPECT_EQ(handler->CurrentHealth(), c.expectedHealth)
            << c.newMax << (c.relative ? " relative" : " absolute");
        EXPECT_TRUE(notices.empty());
    }
}

TEST_F(DamageHandlerTest, MaximumBelowOneIsRefusedAndChangesNothing) {
    DamageHandler* handler = Make(100);
    // Half health makes a partial change visible: rescaling before the refusal would move the 50,
    // which a full or empty handler might hide.
    handler->HandleDamage(50);
    for (int amount : {0, -10}) {
        try {
            handler->SetMaxHealth(amount, true);
            FAIL() << "a maximum of " << amount << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("the maximum must be at least 1, got " +
                                                 std::to_string(amount)),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(handler->MaxHealth(), 100);
        EXPECT_EQ(handler->CurrentHealth(), 50);
    }
}

}  // namespace
