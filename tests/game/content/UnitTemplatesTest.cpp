/*
 * Checks that the parts of a complete unit template fit together: its Body, its Model and, where
 * the unit has them, its Brain and Effects. Build gets a template by unit type from the unit
 * provider, Child picks a part by name, and kUnitTemplates says which side, layers and parts to
 * expect. Where a reference matters, as from a joint to the parent bone, the tests compare its
 * target, since a link to the wrong object would still be non-null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShippedTemplates.h"
#include "engine/animation/Registration.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/bowhold/effects/EffectsMachine.h"
#include "game/bowhold/effects/EnemyEffectsStarter.h"
#include "game/bowhold/effects/EntityEffectsState.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/units/ProjectileUnitAttacker.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitProvider.h"
#include "game/bowhold/units/UnitStates.h"
#include "game/bowhold/unitviews/RagdollBreaker.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"
#include "gameplay/talvo/player/Ragdoll.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/StateMachine.h"

namespace {

using engine::GameObject;
using game::bowhold::TargetOwner;

/// The unit templates of the unit provider, built detached (no lifecycle) and read back.
class UnitTemplatesTest : public contenttest::ShippedTemplatesTest {
protected:
    // Hides the base fixture's Build, so tests here pass a unit type such as EnemyMelee instead of
    // a resource path. Keep holds the first root, and the returned reference lasts as long as the
    // fixture.
    GameObject& Build(const std::string& unitType) {
        auto provider =
            engine::Resources::LoadSettings<game::bowhold::UnitProvider>("Settings/UnitProvider");
        return Keep(provider->Get(unitType)->Build(world));
    }
};

// Looks at direct children, not deeper, and returns the first with that name or null. Tests also
// use the null to check that a part is absent.
GameObject* Child(GameObject& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (child->GetName() == name)
            return child.get();
    }
    return nullptr;
}

struct UnitTemplateCase {
    const char* type;
    TargetOwner side;
    /// The layers of its body and of its parts.
    int bodyLayer;
    int partsLayer;
    /// Walks and fights with a state machine (the castle archers do neither).
    bool fieldUnit;
    // Decides both the side to attack and whether an Effects child is expected.
    bool enemy;
};

// The two sides use separate layer pairs, 8 and 9 for Bot, 11 and 12 for Player. AllyArcher is the
// one row without a state machine, and so the one that must have no Brain.
const UnitTemplateCase kUnitTemplates[] = {
    {"EnemyMelee", TargetOwner::Bot, 8, 9, true, true},
    {"EnemyArcher", TargetOwner::Bot, 8, 9, true, true},
    {"EnemyShield", TargetOwner::Bot, 8, 9, true, true},
    {"EnemyHeavy", TargetOwner::Bot, 8, 9, true, true},
    {"AllyMelee", TargetOwner::Player, 11, 12, true, false},
    {"AllyArcher", TargetOwner::Player, 11, 12, false, false},
};

TEST_F(UnitTemplatesTest, EveryUnitIsASideWithABodyThatFollowsItsRoot) {
    for (const UnitTemplateCase& c : kUnitTemplates) {
        SCOPED_TRACE(c.type);
        GameObject& root = Build(c.type);
        auto* unit = root.GetComponent<game::bowhold::Unit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->TargetOwner(), c.side);
        EXPECT_EQ(unit->ToAttack(), c.enemy ? TargetOwner::Player : TargetOwner::Bot);
        GameObject* body = Child(root, "Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetLayer(), c.bodyLayer);
        EXPECT_TRUE(body->GetComponent<engine::Rigidbody>()->isKinematic)
            << "a simulated body would not follow the walking root";
        EXPECT_NE(body->GetComponent<engine::CapsuleCollider>(), nullptr);
        // Works both ways: a missing part fails, and so does a part on a unit that shouldn't have
        // it, such as Effects on AllyMelee.
        EXPECT_EQ(c.fieldUnit, Child(root, "Brain") != nullptr);
        EXPECT_EQ(c.enemy, Child(root, "Effects") != nullptr);
    }
}

TEST_F(UnitTemplatesTest, EveryBoneHangsFromItsParentBoneAndBreaksIntoASlice) {
    for (const UnitTemplateCase& c : kUnitTemplates) {
        SCOPED_TRACE(c.type);
        GameObject& model = *Child(Build(c.type), "Model");
        auto* ragdoll = model.GetComponent<talvo::player::Ragdoll>();
        ASSERT_NE(ragdoll, nullptr);
        // Index 0 is the pelvis, where the chain starts, so it must have no joint. The other bones
        // must be joined to the body on their direct parent in the tree; a joint to some other
        // bone would hold the ragdoll together in the wrong place.
        for (int i = 0; i < talvo::player::RagdollBones::BonesAmount; ++i) {
            engine::Transform* bone = ragdoll->ragdollBones[i].Get();
            ASSERT_NE(bone, nullptr) << "bone " << i;
            EXPECT_EQ(bone->GetGameObject().GetLayer(), c.partsLayer)
                << bone->GetGameObject().GetName();
            auto* joint = bone->GetGameObject().GetComponent<engine::CharacterJoint>();
            if (i == 0) {
                EXPECT_EQ(joint, nullptr) << "the pelvis hangs from nothing";
                continue;
            }
            ASSERT_NE(joint, nullptr) << bone->GetGameObject().GetName();
            EXPECT_EQ(joint->connectedBody.Get(),
                      bone->GetParent()->GetGameObject().GetComponent<engine::Rigidbody>())
                << bone->GetGameObject().GetName();
        }
        auto* breaker = model.GetComponent<game::bowhold::RagdollBreaker>();
        ASSERT_NE(breaker, nullptr);
        EXPECT_EQ(breaker->slices.size(), 11u);
        for (const auto& piece : breaker->detachmentParts)
            EXPECT_TRUE(piece.IsAlive());
    }
}

TEST_F(UnitTemplatesTest, StatusLooksRecolourOneSharedMaterialSoARestoreBringsItBack) {
    for (const UnitTemplateCase& c : kUnitTemplates) {
        SCOPED_TRACE(c.type);
        GameObject& model = *Child(Build(c.type), "Model");
        auto* looks = model.GetComponent<talvo::player::ModelMaterialsController>();
        ASSERT_NE(looks, nullptr);
        ASSERT_FALSE(looks->targetRenderers.empty());
        // The first renderer's first material sets the name for the rest. at(0) throws if a
        // renderer has no material, which fails the test instead of reading past the end.
        const std::string first = looks->targetRenderers[0]->materialDescs.at(0).name;
        for (const auto& renderer : looks->targetRenderers)
            EXPECT_EQ(renderer->materialDescs.at(0).name, first);
    }
}

TEST_F(UnitTemplatesTest, FieldUnitsDieFromAnyStateAndEnemiesShowEachStatusTheResolverNames) {
    for (const UnitTemplateCase& c : kUnitTemplates) {
        if (!c.fieldUnit)
            continue;
        SCOPED_TRACE(c.type);
        GameObject& root = Build(c.type);
        auto* machine = Child(root, "Brain")->GetComponent<talvo::statemachine::StateMachine>();
        ASSERT_NE(machine, nullptr);
        EXPECT_NE(dynamic_cast<game::bowhold::InitialState*>(machine->initialState.Get()), nullptr);
        // Exactly one, so index 0 below is the transition to death and no second one can compete
        // with it.
        ASSERT_EQ(machine->anyStateTransitions.size(), 1u);
        EXPECT_NE(
            dynamic_cast<game::bowhold::DeathState*>(machine->anyStateTransitions[0]->EndState()),
            nullptr);
        if (!c.enemy)
            continue;
        auto* starter = Child(root, "Effects")->GetComponent<game::bowhold::EnemyEffectsStarter>();
        ASSERT_NE(starter, nullptr);
        // Goes from the resolver's records to the starter's states, not the other way: a state
        // that no record names is accepted, while a record whose id no state has fails and prints
        // that id.
        for (const auto& record : starter->stateResolver->modifierStates) {
            bool available = false;
            for (const auto& state : starter->availableEffects)
                available = available || state->StateId() == record.effectsStateId;
            EXPECT_TRUE(available) << record.effectsStateId;
        }
    }
}

}  // namespace
