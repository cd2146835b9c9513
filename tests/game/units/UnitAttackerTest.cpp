/*
 * Checks the close-range attacker: when it is ready, what it chases, whom it hits and with which
 * attack set. UpdateAttackTarget picks the target and hands the chase to the unit's movement,
 * while AttackTarget strikes the receiver it is given at once, without waiting for readiness. A
 * strike deals the current set, notes the engine time and draws the next set; a strike that is
 * skipped leaves the time alone. Further tests cover settings that are empty or missing and how a
 * unit finds its parts.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Template.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/units/UnitsFixture.h"

namespace {

using game::bowhold::AttackerSettings;
using game::bowhold::Chaser;
using unitstest::Attack;
using unitstest::Settings;

// The last attack time of an attacker that has not struck yet. Being the lowest float, it lies
// before any engine time.
constexpr float kNever = std::numeric_limits<float>::lowest();

// Fighters and defences come from the shared fixture; a new defence is not available until a frame
// has run, so tests call Frame between making a target and striking it.
class UnitAttackerTest : public unitstest::UnitsTest {
protected:
    /// A target of 30 health, a 2 m box centred 1 m up at z = 5, available after a frame.
    unitstest::DefenceParts MakeTarget(const std::string& name = "Wall") {
        unitstest::DefenceParts target = MakeDefence(30, name);
        target.object->GetTransform().SetPosition({0, 1, 5});
        target.object->GetTransform().SetLocalScale({2, 2, 2});
        unitstest::AddBox(*target.object);
        return target;
    }
};

TEST_F(UnitAttackerTest, ReadinessIsStrictlyWithinTheReachOfTheTargetPoint) {
    unitstest::FighterParts knight = MakeFighter(Settings({Attack("Slash", 2.0f, 10)}));
    // The reach of 2 is itself out of range: 1.99 is ready and 2.0 is not. The point (1.2, 0, 1.6)
    // is sqrt(1.44 + 2.56) = 2 away, and it would pass if each axis were compared alone.
    const struct {
        engine::Vec3 point;
        bool ready;
    } cases[] = {
        {{0, 0, 1.99f}, true}, {{0, 0, 2.0f}, false},
        {{0, 0, 0}, true},     {{1.2f, 0, 1.6f}, false},  // exactly 2 away, diagonally
        {{0, 0, 3.0f}, false},
    };
    for (const auto& c : cases) {
        // Readiness is judged by the point, so it works even with no receiver.
        knight.attacker->UpdateAttackTarget(nullptr, c.point, c.point);
        EXPECT_EQ(knight.attacker->IsReadyToAttack(), c.ready) << c.point.x << ", " << c.point.z;
    }
}

TEST_F(UnitAttackerTest, TargetsAreChasedAsAPointOrAsATransformWithinReach) {
    unitstest::FighterParts knight = MakeFighter(Settings({Attack("Slash", 1.5f, 10)}));
    unitstest::DefenceParts wall = MakeTarget();

    // The two points differ so that the check below can tell which one is chased: it is the last,
    // (0, 0, 3).
    knight.attacker->UpdateAttackTarget(wall.receiver, {0, 1, 5}, {0, 0, 3});
    EXPECT_EQ(knight.attacker->CurrentTarget(), wall.receiver);
    EXPECT_EQ(knight.movement->ChasingType(), Chaser::ChaseType::Point);
    EXPECT_EQ(knight.attacker->CurrentTargetPosition(), engine::Vec3(0, 0, 3));

    // Without points the target's transform is followed, so moving the wall afterwards moves the
    // target position too.
    knight.attacker->UpdateAttackTarget(wall.receiver);
    EXPECT_EQ(knight.movement->ChasingType(), Chaser::ChaseType::Transform);
    wall.object->GetTransform().SetPosition({4, 0, 4});
    EXPECT_EQ(knight.attacker->CurrentTargetPosition(), engine::Vec3(4, 0, 4));

    // Within 1.5 m of the wall the chaser stops short of it and arrives.
    knight.movement->SetIsChaseEnabled(true);
    // 100 m/s is 2 m a frame. The wall is 5.66 m away and the chaser stops at 1.5 m, so 4.16 m
    // take three of the five frames.
    knight.movement->movesSpeed = 100.0f;
    Frames(5);
    EXPECT_EQ(knight.movement->ChasingType(), Chaser::ChaseType::None);
    EXPECT_NEAR(glm::length(knight.object->GetTransform().Position() - engine::Vec3(4, 0, 4)), 1.5f,
                1e-4f);
}

TEST_F(UnitAttackerTest, AStrikeHitsTheTargetSpotNearestTheAttackerAndNotesTheTime) {
    unitstest::FighterParts knight = MakeFighter(Settings({Attack("Slash", 2.0f, 20)}));
    knight.object->GetTransform().SetPosition({0, 0.5f, 0});
    unitstest::DefenceParts wall = MakeTarget();
    // One frame makes the wall available; the others move the engine time on, so the time noted by
    // the strike is clearly not zero.
    Frames(10);

    knight.attacker->AttackTarget(wall.receiver);

    EXPECT_EQ(wall.health->CurrentHealth(), 10);
    const auto& hit = wall.defence->LastHandledAttack().initialAttack;
    // The wall's box spans z 4..6 and y 0..2; the knight's centre is (0, 0.5, 0).
    EXPECT_EQ(hit.Point, engine::Vec3(0, 0.5f, 4));
    // The hit point minus the attacker's position, (0, 0.5, 4) - (0, 0.5, 0). It is not
    // normalised, so it also carries the distance.
    EXPECT_EQ(hit.Direction, engine::Vec3(0, 0, 4));
    EXPECT_FLOAT_EQ(knight.attacker->LastAttackTime(), static_cast<float>(engine.GetTime().time));
}

TEST_F(UnitAttackerTest, MissingInactiveAndDeadTargetsAreSkipped) {
    unitstest::FighterParts knight = MakeFighter(Settings({Attack("Slash", 2.0f, 30)}));
    unitstest::DefenceParts dead = MakeTarget("Dead");
    // Lets "Dead" start before it is killed, so it is refused for being dead. "New" is made after
    // this frame and no other follows, so it is refused for not having started.
    Frame();
    talvo::damage::InitialAttack lethal;
    lethal.Damage = 30;
    dead.defence->InitialAffectWith(lethal);
    unitstest::DefenceParts notStarted = MakeTarget("New");

    for (talvo::damage::AttackReceiver* target :
         {static_cast<talvo::damage::AttackReceiver*>(nullptr), notStarted.receiver,
          dead.receiver}) {
        knight.attacker->AttackTarget(target);
        // A skipped strike must not set the time, or the attacker would seem to have just struck.
        EXPECT_EQ(knight.attacker->LastAttackTime(), kNever);
    }
    EXPECT_EQ(notStarted.health->CurrentHealth(), 30);
}

TEST_F(UnitAttackerTest, EveryStrikeUsesTheCurrentSetAndDrawsANewOne) {
    unitstest::FighterParts knight =
        MakeFighter(Settings({Attack("Jab", 1.0f, 1), Attack("Smash", 2.0f, 2)}));
    // 20 strikes of at most 2 take no more than 40 health, so the gate cannot die and start
    // refusing hits.
    unitstest::DefenceParts wall = MakeDefence(1000, "Gate");
    Frame();

    std::set<std::string> drawn;
    // If both sets are equally likely, 20 draws show just one of them about twice in a million
    // runs.
    for (int i = 0; i < 20; ++i) {
        // Copied before the strike, because the strike replaces the current set and the damage has
        // to be compared with the old one.
        const std::string id = knight.attacker->CurrentAttack().Id;
        drawn.insert(id);
        const int before = wall.health->CurrentHealth();
        knight.attacker->AttackTarget(wall.receiver);
        EXPECT_EQ(before - wall.health->CurrentHealth(), id == "Jab" ? 1 : 2);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Jab", "Smash"}));
}

TEST_F(UnitAttackerTest, DrawingFromNoAttackSetsFailsPlainly) {
    // Settings with no sets have nothing to draw, which must end in this error and not in a read
    // past the end of the list.
    AttackerSettings empty;
    try {
        empty.GetNewAttackSet(engine.GetRandom());
        FAIL() << "no error";
    } catch (const game::bowhold::EmptySequenceError& e) {
        EXPECT_STREQ(e.what(), "The source sequence is empty.");
    }
}

TEST_F(UnitAttackerTest, ATemplateNamingAMissingSettingsAssetIsRefusedAtLoad) {
    // nlohmann turns a list of pairs that start with a string into an object. The additional pair
    // of braces after "components" keeps it an array holding one object.
    const nlohmann::json json = {{"name", "Knight"},
                                 {"components",
                                  {{{"type", "UnitAttacker"},
                                    {"fields", {{"AttackSettings", "Settings/NoSuchAttacker"}}}}}}};
    try {
        // Refused while the template is read, before anything is instantiated. The message has to
        // name the file, the field and the asset, so that the broken reference can be found from
        // it alone.
        engine::Template::FromObject(json, "Templates/Knight.json");
        FAIL() << "no error";
    } catch (const engine::ResourceError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Templates/Knight.json"), std::string::npos) << message;
        EXPECT_NE(message.find("AttackSettings"), std::string::npos) << message;
        EXPECT_NE(message.find("NoSuchAttacker"), std::string::npos) << message;
    }
}

TEST_F(UnitAttackerTest, AUnitFindsItsPartsAndStandsStillWithoutAMovement) {
    unitstest::FighterParts knight = MakeFighter(Settings({Attack("Slash", 2.0f, 10)}));
    EXPECT_EQ(knight.unit->Attacker(), knight.attacker);
    EXPECT_EQ(knight.unit->UnitAttackReceiver(), knight.defence);
    EXPECT_EQ(knight.unit->AttackReceiver(), knight.receiver);
    EXPECT_EQ(knight.unit->Movement(), knight.movement);

    // A defence alone has neither a movement nor an attacker, so this unit shows what is given in
    // their place.
    unitstest::DefenceParts tower = MakeDefence(10, "Tower");
    tower.object->SetActive(false);
    auto* still = tower.object->AddComponent<game::bowhold::RangeUnit>();
    tower.object->GetTransform().SetPosition({3, 0, 1});
    tower.object->SetActive(true);
    // Movement is not null even for a unit that cannot move: a stand-still one gives the unit's
    // own position and a speed of 0. Attacker has no such substitute, so its callers have to check
    // for null.
    ASSERT_NE(still->Movement(), nullptr);
    EXPECT_EQ(still->Movement()->Position(), engine::Vec3(3, 0, 1));
    EXPECT_EQ(still->Movement()->CurrentMovementSpeed(), 0.0f);
    EXPECT_EQ(still->Attacker(), nullptr);
}

}  // namespace
