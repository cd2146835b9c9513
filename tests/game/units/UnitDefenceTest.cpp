/*
 * Checks what a unit's defence records and reports when it is hit, and in which order. The fixture
 * subscribes to the notices of the health and the defence and turns each into a line of text that
 * also holds the defence's state at that moment. Comparing the list of lines therefore checks
 * order and state together. Hits arrive directly at the defence or through the receiver, and
 * taking the notes empties them for the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bowhold/units/UnitDefence.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/AttackSetup.h"

namespace {

using game::bowhold::ReceivedAttackData;
using talvo::damage::AttackModifierType;
using talvo::damage::InitialAttack;
using talvo::damage::PostAttack;

// The default point has three different coordinates, so swapped axes would show in a comparison;
// tests with several hits pass their own points to tell them apart.
InitialAttack HitAt(int damage, engine::Vec3 point = {1, 2, 3}) {
    InitialAttack hit;
    hit.Damage = damage;
    hit.Point = point;
    hit.Direction = {0, 0, 4};
    hit.Types = {AttackModifierType::Base};
    return hit;
}

/// A defence of 20 health whose every notice is noted with what it could see at that moment.
class UnitDefenceTest : public unitstest::UnitsTest {
protected:
    UnitDefenceTest() { Watch(MakeDefence(20)); }

    /// Starts `watched` and notes its notices from then on.
    void Watch(unitstest::DefenceParts watched) {
        parts = watched;
        // The defence becomes available in its first frame. Subscribing after it keeps notices
        // from the start out of the notes, so a test begins with an empty list.
        Frame();
        // Earlier subscriptions are let go first, so the notes come from one defence at a time.
        subs.clear();
        auto* defence = parts.defence;
        subs.push_back(parts.health->OnDeath().Subscribe([this] { Note("health death"); }));
        subs.push_back(defence->OnDeath().Subscribe([this] { Note("death"); }));
        subs.push_back(defence->OnAvailabilityChanged().Subscribe(
            [this](bool available) { Note(available ? "available" : "unavailable"); }));
        subs.push_back(defence->OnInitialAttackReceived().Subscribe(
            [this](bool isDeath, const InitialAttack& hit) {
                Note("received " + std::string(isDeath ? "lethal " : "") +
                     std::to_string(hit.Damage));
            }));
    }

    /// The note, with whether the defence lived and whether it had recorded a lethal hit yet.
    void Note(const std::string& what) {
        // Read inside the notice, not afterwards: this is what shows whether the record was
        // already written when a listener was called.
        const ReceivedAttackData& last = parts.defence->LastHandledAttack();
        notes.push_back(what + (parts.defence->IsAlive() ? " alive" : " dead") +
                        (last.isDeathAttack ? " recorded" : ""));
    }
    // Leaves an empty list behind, so a second call returns just what was noted since the first.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    unitstest::DefenceParts parts;
    std::vector<engine::Subscription> subs;
    std::vector<std::string> notes;
};

TEST_F(UnitDefenceTest, ItsReceiverIsActiveFromTheFirstFrameUntilTheDeath) {
    unitstest::DefenceParts fresh = MakeDefence(10, "Orc");
    // The object is active already, but hits are not accepted until a frame has run.
    EXPECT_FALSE(fresh.receiver->IsActive());
    Frame();
    EXPECT_TRUE(fresh.receiver->IsActive());
    EXPECT_TRUE(fresh.defence->IsAffectable());

    // Damage equal to the health is lethal: 10 on 10 leaves nothing.
    fresh.defence->InitialAffectWith(HitAt(10));
    EXPECT_FALSE(fresh.receiver->IsActive());
    EXPECT_FALSE(fresh.defence->IsAffectable());
}

TEST_F(UnitDefenceTest, ALethalHitMarksDeathThenRecordsThenReports) {
    talvo::damage::AttackSetup setup;
    setup.initialDamage = 25;
    // Goes through the receiver, so the way from there to the defence is covered as well.
    parts.receiver->TryReceiveAttack(setup.CreateAttack({1, 2, 3}, {0, 0, 4}));

    // Listeners depend on this order. The health reports first, while the defence still counts as
    // alive; then the defence is dead, then unavailable. The hit is recorded before the last
    // notice, so that listener can already read it. The damage is given as 25, not cut to the 20
    // health that was left.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"health death alive", "death dead", "unavailable dead",
                                        "received lethal 25 dead recorded"}));
    const ReceivedAttackData& last = parts.defence->LastHandledAttack();
    EXPECT_TRUE(last.isInitialAttack);
    EXPECT_TRUE(last.isDeathAttack);
    EXPECT_EQ(last.initialAttack.Point, engine::Vec3(1, 2, 3));
    EXPECT_EQ(last.initialAttack.Direction, engine::Vec3(0, 0, 4));
}

TEST_F(UnitDefenceTest, EachHitThatTakesHealthIsRecordedAsWhatItWas) {
    struct Case {
        const char* name;
        bool instant;
        int damage;
        bool dies;
        std::vector<std::string> notes;
    };
    // Damage 20 meets the health exactly and 30 exceeds it; both kill. A lethal tick gives the
    // same three death notices as an instant hit but no "received" line.
    const std::vector<Case> cases = {
        {"instant, survived", true, 5, false, {"received 5 alive"}},
        {"instant, lethal",
         true,
         20,
         true,
         {"health death alive", "death dead", "unavailable dead",
          "received lethal 20 dead recorded"}},
        // Delayed hits and ticks report nothing of their own, only a death.
        {"tick, survived", false, 5, false, {}},
        {"tick, lethal", false, 30, true, {"health death alive", "death dead", "unavailable dead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new defence for each case, since damage would carry over: after the first case 15
        // health would be left.
        Watch(MakeDefence(20));
        if (c.instant)
            parts.defence->InitialAffectWith(HitAt(c.damage));
        else
            parts.defence->SingleAffectWith(PostAttack(c.damage, AttackModifierType::Burning));

        EXPECT_EQ(Take(), c.notes);
        const ReceivedAttackData& last = parts.defence->LastHandledAttack();
        EXPECT_EQ(last.isInitialAttack, c.instant);
        EXPECT_EQ(last.isDeathAttack, c.dies);
        EXPECT_EQ(parts.defence->IsAlive(), !c.dies);
        // The record has one part for instant hits and one for ticks; the flag checked above tells
        // which of them holds the hit.
        EXPECT_EQ(c.instant ? last.initialAttack.Damage : last.postAttack.Damage, c.damage);
        if (!c.instant) {
            EXPECT_EQ(last.postAttack.Type, AttackModifierType::Burning);
        }
    }
}

TEST_F(UnitDefenceTest, AHitOnADeadUnitChangesNothingAndFiresNothing) {
    parts.defence->InitialAffectWith(HitAt(20, {1, 1, 1}));
    // Drops the four notes of the killing hit, so whatever is found later came from the hits on
    // the dead unit.
    Take();

    parts.defence->InitialAffectWith(HitAt(20, {9, 9, 9}));
    parts.defence->SingleAffectWith(PostAttack(5, AttackModifierType::Electric));
    talvo::damage::AttackSetup setup;
    // The third way in: after an instant hit and a tick given straight to the defence, an attack
    // arrives through the receiver.
    parts.receiver->TryReceiveAttack(setup.CreateAttack({7, 7, 7}, {0, 0, 1}));

    EXPECT_TRUE(Take().empty());
    // The points (1, 1, 1), (9, 9, 9) and (7, 7, 7) differ, so the remaining one proves that the
    // killing hit was not overwritten.
    EXPECT_EQ(parts.defence->LastHandledAttack().initialAttack.Point, engine::Vec3(1, 1, 1));
    EXPECT_TRUE(parts.defence->LastHandledAttack().isInitialAttack);
}

TEST_F(UnitDefenceTest, TwoLethalHitsInOneFrameReportOneDeath) {
    parts.defence->InitialAffectWith(HitAt(20));
    parts.defence->InitialAffectWith(HitAt(20));
    // One lethal instant hit gives four notes: health death, death, unavailable, received. No
    // frame runs between the hits, so the second must be turned away at once.
    EXPECT_EQ(Take().size(), 4u);
}

}  // namespace
