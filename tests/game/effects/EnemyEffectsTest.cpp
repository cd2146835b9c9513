/*
 * Hits live enemies and checks what a status does to speed, material and particles until it runs
 * out, is replaced or its enemy is destroyed. The status a hit brings waits in the machine's queue
 * and becomes current on the next frame, so the tests advance time before they look for it. Other
 * tests skip the hit and push a state into the machine or fire one through the starter, and the
 * last spawns templates with one wrong value.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/resources/ResourceError.h"
#include "game/bowhold/effects/DefaultState.h"
#include "game/effects/EffectsFixture.h"

namespace {

using effectstest::AttackModifierType;
using effectstest::Enemy;

using Flames = std::array<int, 4>;
constexpr Flames kNoFlames{0, 0, 0, 0};
/// Head and both elbows, not the body.
constexpr Flames kBurning{1, 1, 1, 0};

class EnemyEffectsTest : public effectstest::EffectsTest {
protected:
    /// No status: full speed, own material, no particles, nothing queued.
    static void ExpectUnaffected(const Enemy& enemy) {
        EXPECT_EQ(enemy.Status(), "Default");
        EXPECT_FALSE(enemy.machine->enqueuedState);
        EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f);
        EXPECT_EQ(enemy.Material(), "Skin");
        EXPECT_EQ(enemy.Flames(), kNoFlames);
    }
    static void ExpectFrozen(const Enemy& enemy) {
        EXPECT_EQ(enemy.Status(), "Frozen");
        // 2 m/s times the freeze's 0.2.
        EXPECT_FLOAT_EQ(enemy.Speed(), 0.4f);
        EXPECT_EQ(enemy.Material(), "Frozen");
    }
};

TEST_F(EnemyEffectsTest, AnIceHitSlowsTheEnemyForItsDurationThenRestoresIt) {
    Enemy enemy = Spawn();
    ExpectUnaffected(enemy);
    Hit(enemy, {AttackModifierType::Base, AttackModifierType::Freezing});
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f) << "queued, switched at the next frame";
    Frame();
    ExpectFrozen(enemy);
    EXPECT_EQ(enemy.Flames(), kNoFlames);
    // One frame plus 145 is 2.92 s, just inside the 3 s freeze; the 0.2 s that follow add 10
    // frames and pass its end.
    Seconds(2.9);
    ExpectFrozen(enemy);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f);
    EXPECT_EQ(enemy.Material(), "Skin");
    Frames(2);
    ExpectUnaffected(enemy);
}

// The last tag that leads to a status the enemy has wins. In {Burning, Electric} the Electric maps
// to "Shock", which the enemy lacks, so "Burning" stands. A tag without a record, such as Base,
// changes nothing, and 100 damage against 100 health leaves no status.
TEST_F(EnemyEffectsTest, HitsChooseTheStatusOfTheirLastMappedTag) {
    using T = AttackModifierType;
    struct Case {
        const char* name;
        std::vector<T> tags;
        int damage;
        const char* status;
    } cases[] = {
        {"ice, the first record of its tag", {T::Freezing}, 10, "Frozen"},
        {"fire", {T::Base, T::Burning}, 10, "Burning"},
        {"ice then fire", {T::Freezing, T::Burning}, 10, "Burning"},
        {"fire then ice", {T::Burning, T::Freezing}, 10, "Frozen"},
        {"a status the enemy lacks last", {T::Burning, T::Electric}, 10, "Burning"},
        {"lethal ice", {T::Freezing}, 100, "Default"},
        {"no record", {T::Explosive, T::Base}, 10, "Default"},
        {"a status the enemy lacks", {T::Electric}, 10, "Default"},
        {"no tags", {}, 10, "Default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy enemy = Spawn();
        Hit(enemy, c.tags, c.damage);
        Frames(2);
        EXPECT_EQ(enemy.Status(), c.status);
        // The name alone would miss a state still queued or a changed speed, so these cases get
        // the full check.
        if (std::string(c.status) == "Default")
            ExpectUnaffected(enemy);
        // Removes this case's enemy at once, so the next case starts without it; the pointers in
        // `enemy` must not be used after this.
        world.DestroyImmediate(enemy.object);
    }
}

// The second hit lands at 1 s. At 3.9 s the first freeze alone would be over, so still being
// frozen shows that the count began anew; at 4.1 s the new 3 s have passed too.
TEST_F(EnemyEffectsTest, ASecondIceHitRestartsTheFreeze) {
    Enemy enemy = Spawn();
    Hit(enemy, {AttackModifierType::Freezing});
    Seconds(1.0);
    Hit(enemy, {AttackModifierType::Freezing});
    Seconds(2.9);
    ExpectFrozen(enemy);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f) << "3 s after the second hit";
    EXPECT_EQ(enemy.Material(), "Skin");
}

TEST_F(EnemyEffectsTest, AStatusReplacedByAnotherTakesItsLookOff) {
    Enemy enemy = Spawn();
    Hit(enemy, {AttackModifierType::Freezing});
    Seconds(1.0);
    Hit(enemy, {AttackModifierType::Burning});
    Frame();
    EXPECT_EQ(enemy.Status(), "Burning");
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f) << "the freeze's slowdown ended with it";
    EXPECT_EQ(enemy.Material(), "Burnt");
    EXPECT_EQ(enemy.Flames(), kBurning);

    Seconds(1.0);
    Hit(enemy, {AttackModifierType::Freezing});
    Frame();
    ExpectFrozen(enemy);
    EXPECT_EQ(enemy.Flames(), kNoFlames) << "the flames went with the burning";

    Hit(enemy, {AttackModifierType::Burning});
    Frame();
    // Counting starts after the burning was entered, so earlier restores are left out. The one
    // restore expected comes when the burning's 3 s run out; the switch to the freeze must add
    // none.
    int restores = 0;
    engine::Subscription counting =
        enemy.object->GetComponent<talvo::player::ModelMaterialsController>()
            ->OnInitialMaterialsSet.Subscribe([&restores] { ++restores; });
    Seconds(3.1);
    EXPECT_EQ(enemy.Status(), "Burning") << "burning stays the status after its look is gone";
    EXPECT_EQ(enemy.Material(), "Skin");
    EXPECT_EQ(enemy.Flames(), kNoFlames);
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f);
    Hit(enemy, {AttackModifierType::Freezing});
    Frame();
    ExpectFrozen(enemy);
    EXPECT_EQ(restores, 1) << "leaving a status whose time ran out takes nothing off again";
}

TEST_F(EnemyEffectsTest, AnEnemyDestroyedWhileBurningLeavesNothingRunning) {
    Enemy enemy = Spawn();
    Enemy other = Spawn();
    Hit(enemy, {AttackModifierType::Burning});
    Hit(other, {AttackModifierType::Freezing});
    Seconds(1.0);
    // Destruction is deferred, so the object can still take the hit below, but its pointers must
    // not be used once frames run again.
    world.Destroy(enemy.object);
    Hit(enemy, {AttackModifierType::Freezing});  // in the frame of its destruction
    // These 200 frames outlast the burning, the other enemy's freeze and the late hit, so a
    // countdown left behind by the destroyed enemy would have come due.
    Seconds(4.0);
    EXPECT_EQ(other.Status(), "Default") << "the other enemy's countdown went on";
    EXPECT_FLOAT_EQ(other.Speed(), 2.0f);
    for (const engine::LogEntry& entry : log.Sink().Entries())
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
}

TEST_F(EnemyEffectsTest, PushingAStatusLeavesTheCurrentOneAtOnce) {
    Enemy enemy = Spawn();
    Hit(enemy, {AttackModifierType::Freezing});
    Frame();
    ExpectFrozen(enemy);
    game::bowhold::EntityEffectsState& burning = *enemy.starter->availableEffects[2];
    // The push itself leaves the freeze, which undoes the slowdown and the material, and drops to
    // "Default"; "Burning" is entered on the next frame.
    enemy.machine->PushEffectState(burning);
    EXPECT_EQ(enemy.Status(), "Default");
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f) << "the freeze was left, so its slowdown ended";
    EXPECT_EQ(enemy.Material(), "Skin");
    Frame();
    EXPECT_EQ(enemy.Status(), "Burning");
    EXPECT_EQ(enemy.Flames(), kBurning);
}

TEST_F(EnemyEffectsTest, AnEffectAddedAtRunTimeCanBeFired) {
    Enemy enemy = Spawn();
    engine::GameObject* holder = world.CreateObject("Calm");
    auto* calm = holder->AddComponent<game::bowhold::DefaultState>();
    calm->stateId = "Calm";
    enemy.starter->AddEffect(*calm);
    // The template's runtimeStateParent is the "Effects" object, which also holds the machine.
    EXPECT_EQ(holder->GetTransform().GetParent(), &enemy.machine->GetTransform());
    EXPECT_FALSE(enemy.starter->TryFireEffectState("Storm"));
    EXPECT_FALSE(enemy.machine->enqueuedState);
    EXPECT_TRUE(enemy.starter->TryFireEffectState("Calm", true));
    Frame();
    EXPECT_EQ(enemy.Status(), "Calm");
    EXPECT_TRUE(holder->ActiveInHierarchy());
}

TEST_F(EnemyEffectsTest, ABadEnemyTemplateIsRefusedWhole) {
    Write("Settings/BadResolver", R"({"modifierStates": [{"modifier": "Sleepy",
                                                          "effectsStateId": "Asleep"}]})");
    // Each case sets one value. Child 4 is "Effects", after the four anchors; its children 1 and 2
    // are "Frozen" and "Burning", and its component 1 is the starter. The last column is text the
    // error must contain, so that the message leads to the bad field or asset.
    struct Case {
        const char* name;
        const char* pointer;
        nlohmann::json value;
        const char* named;
    } cases[] = {
        {"a slowdown above 1", "/children/4/children/1/components/0/fields/slowDegree", 1.5,
         "slowDegree"},
        {"a missing material", "/children/4/children/1/components/0/fields/frozenMaterial",
         "Materials/Glass", "Materials/Glass"},
        {"an unknown tag", "/children/4/components/1/fields/stateResolver", "Settings/BadResolver",
         "Sleepy"},
        {"a missing resolver", "/children/4/components/1/fields/stateResolver", "Settings/Nowhere",
         "Settings/Nowhere"},
        {"no status name", "/children/4/children/2/components/0/fields/StateId", "", "StateId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json bad = effectstest::EnemyTemplate();
        // Indexing by pointer adds a key that is absent, as slowDegree is in the template, and
        // replaces one that is there.
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        // Compared again after the throw to show that no half-built enemy, root or child, stays in
        // the world.
        const size_t objects = world.ObjectCount();
        try {
            Spawn(bad);
            ADD_FAILURE() << "the enemy was made";
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_EQ(world.ObjectCount(), objects);
    }
}

}  // namespace
