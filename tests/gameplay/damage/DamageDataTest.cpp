/*
 * Checks that damage components are filled correctly from JSON templates and that bad data is
 * refused. A template is parsed in memory, loaded and instantiated into the test's world, while
 * creators given as a path such as "Damage/Burning" come from the test assets folder. One test
 * follows good data through to the modifiers of a created attack; the other breaks one value at a
 * time and checks the kind of error, its text and that no object is left behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/AttackSetup.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/damage/DummyAffectTarget.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/damage/TypeMappingException.h"

namespace {

using nlohmann::json;
using talvo::damage::AttackModifierType;

/// An attacker component holding a setup, as arrows and units do.
struct Shooter : engine::Component {
    // Filled from the template through Describe, whose field name is the key used in the JSON and
    // the start of the paths in error messages.
    talvo::damage::AttackSetup attackSetup;
    template <typename F>
    static void Describe(F& f) {
        f.Field("attackSetup", &Shooter::attackSetup);
    }
};

/// A target object with health and an attacker, as its template is written.
json TargetTemplate() {
    // The order of the components matters, because the bad-data cases reach DamageHandler as index
    // 2 and Test.Shooter as index 3. The two attack modifiers show both ways to give a creator:
    // written in place with its class, or as the path of an asset.
    return json::parse(R"({
        "name": "Orc",
        "components": [
            {"type": "DummyAffectTarget"},
            {"type": "AttackReceiver"},
            {"type": "DamageHandler", "fields": {"maxHealth": 15, "normalizedStartHealth": 0.5}},
            {"type": "Test.Shooter", "fields": {"attackSetup": {
                "initialDamage": 7,
                "initialAttackModifiers": ["Base", "Explosive"],
                "attackModifiers": [
                    {"class": "ElectricModifierCreator", "tickDamage": 2},
                    "Damage/Burning"
                ]}}}
        ]})");
}

class DamageDataTest : public enginetest::ManualEngineTest {
protected:
    // The root and the component registry are shared by the whole process. The types have to be
    // registered before a template that names them is used, and "Test.Shooter" must match the type
    // in TargetTemplate.
    DamageDataTest() {
        engine::Resources::SetRoot(BOWHOLD_TEST_ASSETS);
        talvo::damage::RegisterDamageComponents();
        engine::ComponentRegistry::Global().Register<Shooter>("Test.Shooter");
    }
    // Sets the root to the game's own assets folder, not to the value it had before the test.
    ~DamageDataTest() override { engine::Resources::SetRoot(BOWHOLD_ASSETS); }

    static std::shared_ptr<const engine::Template> Load(const json& document) {
        return engine::Template::FromObject(document, "Templates/Orc.json");
    }
    // Returns a reference into the document, so edits change it in place. Indexing a non-const
    // json adds missing keys instead of failing, so after a reordering of the components the edits
    // would land in the wrong one without an error.
    static json& SetupOf(json& document) {
        return document["components"][3]["fields"]["attackSetup"];
    }
};

// Instantiates the template twice to show what the copies share. Each gets its own setup, but both
// setups point to the same creator.
TEST_F(DamageDataTest, TemplateFillsTheHealthAndTheSetupWithSharedCreators) {
    auto orc = Load(TargetTemplate());
    engine::GameObject* first = orc->Instantiate(world);
    engine::GameObject* second = orc->Instantiate(world);

    auto* health = first->GetComponent<talvo::damage::DamageHandler>();
    EXPECT_EQ(health->MaxHealth(), 15);
    // 15 * 0.5 is 7.5, and the start health is rounded up to 8.
    EXPECT_EQ(health->CurrentHealth(), 8);
    const talvo::damage::AttackSetup& setup = first->GetComponent<Shooter>()->attackSetup;
    EXPECT_EQ(setup.initialDamage, 7);
    EXPECT_EQ(setup.initialAttackModifiers,
              (std::vector{AttackModifierType::Base, AttackModifierType::Explosive}));
    ASSERT_EQ(setup.attackModifiers.size(), 2u);
    // Compares the pointers, not the contents: both objects hold the very same creator, so a
    // change made to it through one of them would reach the other.
    EXPECT_EQ(setup.attackModifiers[1],
              second->GetComponent<Shooter>()->attackSetup.attackModifiers[1]);

    talvo::damage::Attack attack = setup.CreateAttack({}, {});
    auto* electric = dynamic_cast<talvo::damage::ElectricAttack*>(attack.Modifiers[0].get());
    ASSERT_NE(electric, nullptr);
    EXPECT_EQ(electric->TickDamage(), 2.0f);
    EXPECT_EQ(electric->OverallDuration(), 2.0f);  // the creator's default
    auto* burning = dynamic_cast<talvo::damage::BurningAttack*>(attack.Modifiers[1].get());
    ASSERT_NE(burning, nullptr);
    // The asset's 3 s and 4 damage differ from the creator's defaults of 5 s and 5, which shows
    // that they were read from the asset. The frequency of 1 equals the default and does not tell
    // the two apart.
    EXPECT_EQ(burning->OverallDuration(), 3.0f);
    EXPECT_EQ(burning->TicksFrequency(), 1.0f);
    EXPECT_EQ(burning->TickDamage(), 4);

    Frame();
    EXPECT_TRUE(first->GetComponent<talvo::damage::AttackReceiver>()->IsActive());
}

TEST_F(DamageDataTest, BadDataFailsNamingTheFieldAndBuildsNothing) {
    struct Case {
        const char* name;
        // Breaks one value of a document that is otherwise valid. The lambdas capture nothing, so
        // they convert to this plain function pointer.
        void (*edit)(json& document);
        // True where the failure must be a TypeMappingException, which is the case for creator
        // classes that are not known; the other bad values must give a ResourceError.
        bool typeMapping;
        const char* message;
    };
    // Each message is only a part of the full text. For values inside the setup most of them hold
    // the path down to the array index, and the error from a creator asset names that asset's file
    // and its own field instead.
    const Case cases[] = {
        {"unknown creator class",
         [](json& d) { SetupOf(d)["attackModifiers"][0]["class"] = "PoisonModifierCreator"; }, true,
         "field 'attackSetup.attackModifiers[0].class': Could not map AttackModifierCreator class "
         "'PoisonModifierCreator' to any of existing creators; use one of: "
         "BurningModifierCreator, ElectricModifierCreator, FreezingModifierCreator"},
        {"unknown class in a creator asset",
         [](json& d) { SetupOf(d)["attackModifiers"][1] = "Damage/Poison"; }, true,
         "Damage/Poison.json: field 'class': Could not map AttackModifierCreator class "
         "'PoisonModifierCreator'"},
        {"creator without a class",
         [](json& d) { SetupOf(d)["attackModifiers"][0].erase("class"); }, false,
         "field 'attackSetup.attackModifiers[0].class': a modifier creator names its class, one "
         "of: BurningModifierCreator"},
        {"creator neither object nor path", [](json& d) { SetupOf(d)["attackModifiers"][0] = 5; },
         false, "field 'attackSetup.attackModifiers[0]': must be a modifier creator"},
        {"missing creator asset",
         [](json& d) { SetupOf(d)["attackModifiers"][1] = "Damage/Missing"; }, false,
         "field 'attackSetup.attackModifiers[1]': modifier creator asset: Resource not found"},
        {"creator path leaving the assets folder",
         [](json& d) { SetupOf(d)["attackModifiers"][1] = "../data/Damage/Burning"; }, false,
         "field 'attackSetup.attackModifiers[1]': a modifier creator asset is a resource path "
         "inside the assets folder"},
        {"absolute creator path",
         [](json& d) { SetupOf(d)["attackModifiers"][1] = "/etc/hostname"; }, false,
         "got \"/etc/hostname\""},
        {"tick frequency zero",
         [](json& d) { SetupOf(d)["attackModifiers"][0]["tickFrequency"] = 0; }, false,
         "field 'attackSetup.attackModifiers[0].tickFrequency': must be above 0, got 0"},
        {"negative tick damage",
         [](json& d) { SetupOf(d)["attackModifiers"][0]["tickDamage"] = -3; }, false,
         "field 'attackSetup.attackModifiers[0].tickDamage': must not be negative, got -3"},
        {"unknown tag", [](json& d) { SetupOf(d)["initialAttackModifiers"][1] = "Poison"; }, false,
         "field 'attackSetup.initialAttackModifiers[1]'"},
        {"unnamed tag number", [](json& d) { SetupOf(d)["initialAttackModifiers"][1] = 9; }, false,
         "unknown attack modifier type (9)"},
        {"maximum health zero", [](json& d) { d["components"][2]["fields"]["maxHealth"] = 0; },
         false, "field 'maxHealth': must be at least 1, got 0"},
        {"start health above the maximum",
         [](json& d) { d["components"][2]["fields"]["normalizedStartHealth"] = 1.5; }, false,
         "field 'normalizedStartHealth': must be within 0..1, got 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case, so that one edit does not carry over into the next.
        json document = TargetTemplate();
        c.edit(document);
        std::string message;
        bool typeMapping = false;
        try {
            // Loading and instantiating share one try block, so a case passes whichever of the two
            // steps refuses the data.
            auto loaded = Load(document);
            loaded->Instantiate(world);
            ADD_FAILURE() << "bad data was accepted";
        } catch (const talvo::damage::TypeMappingException& e) {
            // This handler stands before the one for ResourceError, so it would be chosen even if
            // the exception were of both types.
            typeMapping = true;
            message = e.what();
        } catch (const engine::ResourceError& e) {
            message = e.what();
        }
        EXPECT_EQ(typeMapping, c.typeMapping) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // Checked after every case: a failed instantiation must not leave a half-built object in
        // the world, and one left by an earlier case would show up here too.
        EXPECT_EQ(world.ObjectCount(), 0u);
    }
}

}  // namespace
