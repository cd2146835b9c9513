/*
 * Builds complete fighting units in code, so that state tests can run the animator, ragdoll and
 * state machine together. MakeSoldier takes the bare fighter from the base fixture, switches its
 * root off, hangs the model and then the state graph below it, and switches it on again once the
 * references between the parts are set. The machine follows the pointers wired here, while tests
 * observe the outcome through the handles in Soldier.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Registration.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/units/UnitRules.h"
#include "game/bowhold/units/UnitStates.h"
#include "game/bowhold/unitviews/FieldUnitAnimator.h"
#include "game/bowhold/unitviews/RagdollBreaker.h"
#include "game/bowhold/unitviews/Registration.h"
#include "game/units/UnitsFixture.h"
#include "gameplay/talvo/damage/Registration.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"
#include "gameplay/talvo/player/Ragdoll.h"
#include "gameplay/talvo/player/Registration.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/StateMachine.h"
#include "support/UnitSkeleton.h"

namespace unitstest {

using testsupport::BoneRow;
inline constexpr const auto& kSkeleton = testsupport::kUnitSkeleton;
// A bone has the same index in the skeleton table, in Soldier::bones and in the ragdoll, so the
// sizes have to agree.
static_assert(kSkeleton.size() == talvo::player::RagdollBones::BonesAmount);

/// A whole melee unit built in code: defence (health 100), movement (5 m/s), attacker (reach
/// 1.5, 10 damage, cooldown 1 s), a model with the test animator graph, an eleven-bone ragdoll,
/// a sword that breaks off, a materials controller, and this state graph:
///
///   Initial -> Walk      while chasing
///   Walk    -> Await     once arrived (waits for completion)
///   Await   -> Walk      while chasing
///   Await   -> Attack    once the cooldown is over
///   Attack  -> Await     once the attack ended (waits for completion)
///   any     -> Death     on death
class UnitStatesTest : public UnitAssetsTest {
protected:
    // Plain pointers into one built unit, filled in while MakeSoldier runs. They own nothing,
    // since the objects belong to the world, and must not be followed once the unit is destroyed.
    struct Soldier {
        FighterParts parts;
        engine::GameObject* model = nullptr;
        game::bowhold::FieldUnitAnimator* animator = nullptr;
        talvo::player::Ragdoll* ragdoll = nullptr;
        talvo::player::ModelMaterialsController* materials = nullptr;
        engine::Rigidbody* sword = nullptr;
        std::array<engine::GameObject*, talvo::player::RagdollBones::BonesAmount> bones{};
        talvo::statemachine::StateMachine* machine = nullptr;
        game::bowhold::TargetMovementState* walk = nullptr;
        game::bowhold::AwaitingAttackState* await = nullptr;
        game::bowhold::AttackState* attack = nullptr;
        game::bowhold::DeathState* death = nullptr;

        // Takes the skeleton index, 0 to 10, without checking it, and relies on AddModel having
        // given that bone a rigidbody.
        engine::Rigidbody& Body(int bone) const {
            return *bones[static_cast<size_t>(bone)]->GetComponent<engine::Rigidbody>();
        }
        // The object names given in AddGraph serve as state names; an empty string means that the
        // machine holds no state.
        std::string StateName() const {
            auto* state = machine->state.Get();
            return state != nullptr ? state->GetGameObject().GetName() : "";
        }
    };

    Soldier MakeSoldier() {
        Soldier s;
        s.parts = MakeFighter(Settings({Attack("Strike", 1.5f, 10)}, 1.0f), "Soldier");
        engine::GameObject& root = *s.parts.object;
        // Components added under an inactive root do not wake until SetActive(true) below, so the
        // machine and its states start with their references in place. On an active root a part
        // would wake as it is added, before its fields are filled.
        root.SetActive(false);
        s.parts.movement->movesSpeed = 5.0f;
        AddModel(s);
        AddGraph(s);
        root.SetActive(true);
        return s;
    }

    /// One hit of `damage` along `direction` at `point`, with the given tags.
    static talvo::damage::InitialAttack Hit(int damage,
                                            std::vector<talvo::damage::AttackModifierType> types,
                                            engine::Vec3 direction = {0, 0, -8},
                                            engine::Vec3 point = {0, 1.2f, 0}) {
        talvo::damage::InitialAttack hit;
        hit.Damage = damage;
        hit.Types = std::move(types);
        hit.Direction = direction;
        hit.Point = point;
        return hit;
    }

private:
    void AddModel(Soldier& s) {
        s.model = world.CreateObject("Model", &s.parts.object->GetTransform());
        s.model->AddComponent<engine::Animator>()->controller =
            "Animations/UnitTest/Unit.controller";
        s.animator = s.model->AddComponent<game::bowhold::FieldUnitAnimator>();
        s.ragdoll = s.model->AddComponent<talvo::player::Ragdoll>();
        // Parents must come before their children: the loop dereferences s.bones[row.parent],
        // which is still null for a bone not yet made. The order of this list has to ensure that,
        // not the order of the indices, which is why 9 can follow 0 directly.
        for (int i : {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10}) {
            const BoneRow& row = kSkeleton[static_cast<size_t>(i)];
            engine::GameObject* parent = row.parent < 0 ? s.model : s.bones[row.parent];
            engine::GameObject* bone = world.CreateObject(row.name, &parent->GetTransform());
            bone->GetTransform().SetLocalPosition(row.position);
            AddBody(*bone);
            s.bones[static_cast<size_t>(i)] = bone;
            s.ragdoll->ragdollBones[i] = &bone->GetTransform();
        }
        engine::GameObject* sword = world.CreateObject("sword", &s.bones[8]->GetTransform());
        sword->GetTransform().SetLocalPosition({0, -0.3f, 0.2f});
        s.sword = AddBody(*sword);
        // Kinematic, so the sword moves with its bone instead of being driven by physics until
        // something releases it.
        s.sword->isKinematic = true;
        auto* breaker = s.model->AddComponent<game::bowhold::RagdollBreaker>();
        breaker->detachmentParts.emplace_back(s.sword);
        // Gives bone 9 the mesh renderer that is handed to the materials controller below, so it
        // has to come first.
        AddBox(*s.bones[9]);
        s.materials = s.model->AddComponent<talvo::player::ModelMaterialsController>();
        s.materials->targetRenderers.emplace_back(s.bones[9]->GetComponent<engine::MeshRenderer>());
    }

    static engine::Rigidbody* AddBody(engine::GameObject& object) {
        auto* body = object.AddComponent<engine::Rigidbody>();
        object.AddComponent<engine::BoxCollider>()->size = engine::Vec3(0.1f);
        return body;
    }

    template <typename T>
    T* AddState(Soldier& s, const std::string& name) {
        return world.CreateObject(name, &s.parts.object->GetTransform())->AddComponent<T>();
    }

    // Creates a transition that depends on the given rules and, if awaits is set, on the
    // completion of the start state. A FromToTransition records its start state and is entered in
    // that state's list. For an any-state transition the first argument merely leads to the
    // machine's object, awaits has no effect, and the caller must enter the result in
    // anyStateTransitions.
    template <typename T>
    T* AddTransition(talvo::statemachine::State& from, talvo::statemachine::State& to,
                     std::vector<talvo::statemachine::Rule*> rules, bool awaits = false) {
        // Any-state transitions sit on the machine's object, which stays active.
        engine::GameObject& holder = std::is_same_v<T, talvo::statemachine::FromToTransition>
                                         ? from.GetGameObject()
                                         : *from.GetGameObject().GetParent();
        auto* transition = holder.AddComponent<T>();
        transition->endState = &to;
        for (talvo::statemachine::Rule* rule : rules)
            transition->rules.emplace_back(rule);
        if constexpr (std::is_same_v<T, talvo::statemachine::FromToTransition>) {
            transition->startState = &from;
            transition->awaitsForStartStateCompletion = awaits;
            from.transitions.emplace_back(transition);
        }
        return transition;
    }

    template <typename R>
    R* AddRule(Soldier& s, const std::string& name) {
        return world.CreateObject(name, &s.parts.object->GetTransform())->AddComponent<R>();
    }

    void AddGraph(Soldier& s) {
        using talvo::statemachine::AnyStateTransition;
        using talvo::statemachine::FromToTransition;
        auto* initial = AddState<game::bowhold::InitialState>(s, "Initial");
        s.walk = AddState<game::bowhold::TargetMovementState>(s, "Walk");
        s.await = AddState<game::bowhold::AwaitingAttackState>(s, "Await");
        s.attack = AddState<game::bowhold::AttackState>(s, "Attack");
        s.death = AddState<game::bowhold::DeathState>(s, "Death");
        // One rule object serves both transitions that lead to Walk.
        auto* chasing = AddRule<game::bowhold::AttackChasingRule>(s, "Chasing");
        auto* cooldown = AddRule<game::bowhold::AttackCooldownRule>(s, "Cooldown");
        auto* died = AddRule<game::bowhold::DeathDamageRule>(s, "Died");
        AddTransition<FromToTransition>(*initial, *s.walk, {chasing});
        // There are no rules here, so completing the walk is the sole condition for leaving it;
        // the way out of Attack works the same.
        AddTransition<FromToTransition>(*s.walk, *s.await, {}, true);
        AddTransition<FromToTransition>(*s.await, *s.walk, {chasing});
        AddTransition<FromToTransition>(*s.await, *s.attack, {cooldown});
        AddTransition<FromToTransition>(*s.attack, *s.await, {}, true);
        s.machine = s.parts.object->AddComponent<talvo::statemachine::StateMachine>();
        auto* toDeath = AddTransition<AnyStateTransition>(*initial, *s.death, {died});
        s.machine->anyStateTransitions.emplace_back(toDeath);
        s.machine->initialState = initial;
        // The machine starts by itself, with no call from a test, so the initial state and the
        // any-state list have to be filled while the root is still inactive.
        s.machine->autoInitialized = true;
    }
};

}  // namespace unitstest
