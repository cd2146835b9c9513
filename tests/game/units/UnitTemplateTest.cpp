/*
 * Checks how a unit template in JSON becomes components: good fields must arrive in the right
 * parts, and bad ones must be refused by name. The first test loads a template asset and
 * instantiates it, so that links between parts can be compared as pointers; the second hands small
 * objects built in place straight to the template parser.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/Registration.h"

namespace {

using game::bowhold::TargetOwner;

/// Unit templates read from tests/data/Units.
using UnitTemplateTest = unitstest::UnitAssetsTest;

TEST_F(UnitTemplateTest, AUnitTemplateFillsEveryPartsFields) {
    engine::GameObject* knight =
        engine::Resources::LoadTemplate("Units/Knight")->Instantiate(world, nullptr);
    auto* unit = knight->GetComponent<game::bowhold::MeleeUnit>();
    auto* movement = knight->GetComponent<game::bowhold::ForwardMovement>();
    auto* attacker = knight->GetComponent<game::bowhold::UnitAttacker>();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->TargetOwner(), TargetOwner::Player);
    EXPECT_EQ(unit->ToAttack(), TargetOwner::Bot);
    EXPECT_EQ(unit->Movement(), movement);
    EXPECT_TRUE(movement->IsChaseEnabled());
    // References in the template have to resolve within this instance: the body is the knight's
    // own child, and the chaser below is its own movement component.
    EXPECT_EQ(movement->movementBody.Get(), knight->GetTransform().Find("Body"));
    EXPECT_EQ(movement->MoveSpeed(), 3.0f);
    EXPECT_EQ(attacker->chaser.Get(), movement);
    EXPECT_EQ(attacker->AttackSettings().cooldownDuration, 2.0f);
    EXPECT_EQ(attacker->CurrentAttack().Id, "Lunge");
    EXPECT_EQ(attacker->CurrentAttack().Distance, 1.5f);
    EXPECT_EQ(attacker->CurrentAttack().Setup.initialDamage, 7);
    EXPECT_EQ(unit->AttackReceiver(), knight->GetComponent<talvo::damage::AttackReceiver>());
}

TEST_F(UnitTemplateTest, BadUnitFieldsAreRefusedNamingTheField) {
    // Each component breaks one field: a negative speed, an unknown owner, a negative distance.
    // The last sits in a list inside AttackSettings, and the message still has to name the
    // innermost field.
    const struct {
        nlohmann::json component;
        const char* field;
    } cases[] = {
        {{{"type", "ForwardMovement"}, {"fields", {{"movesSpeed", -1}}}}, "movesSpeed"},
        {{{"type", "MeleeUnit"}, {"fields", {{"TargetOwner", "Dragons"}}}}, "TargetOwner"},
        {{{"type", "UnitAttacker"},
          {"fields", {{"AttackSettings", {{"AttackSets", {{{"Distance", -2}}}}}}}}},
         "Distance"},
    };
    for (const auto& c : cases) {
        const nlohmann::json json = {{"name", "Bad"}, {"components", {c.component}}};
        try {
            // The refusal has to come from FromObject itself, before anything is instantiated, so
            // no world is involved.
            engine::Template::FromObject(json, "Units/Bad.json");
            ADD_FAILURE() << c.field << ": no error";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
