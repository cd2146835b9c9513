#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "game/bowhold/units/Chaser.h"
#include "game/bowhold/units/ILastAttackKeeper.h"
#include "game/bowhold/units/PartRef.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/bowhold/unitviews/FieldUnitAnimator.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"
#include "gameplay/talvo/player/Ragdoll.h"
#include "gameplay/talvo/statemachine/MonoRulesTransition.h"
#include "gameplay/talvo/statemachine/State.h"

namespace game::bowhold {

// The states of unit state graphs. Each enters and exits at once; an empty reference is filled
// from the unit (`UnitRoot`) when the state awakes.

/// Does nothing; complete from the start.
class InitialState : public talvo::statemachine::State {
public:
    engine::Task<> Enter() override { return engine::CompletedTask(); }
    engine::Task<> Exit() override { return engine::CompletedTask(); }

    template <typename F>
    static void Describe(F& f) {
        DescribeState(f);
    }
};

/// A state that drives the unit's animator; leaving it does nothing.
class AnimatedUnitState : public talvo::statemachine::State {
public:
    engine::Handle<FieldUnitAnimator> animator;

    void Awake() override;
    engine::Task<> Exit() override { return engine::CompletedTask(); }

    /// The fields every animated state has, after those of every state.
    template <typename F>
    static void DescribeAnimated(F& f) {
        DescribeState(f);
        f.Field("animator", &AnimatedUnitState::animator);
    }
};

/// A state that plays the unit's idle animation on entry; complete from the start.
class IdlingState : public AnimatedUnitState {
public:
    engine::Task<> Enter() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeAnimated(f);
    }
};

/// Stands idle.
class IdleState : public IdlingState {};

/// Stands idle, waiting for the attack's cooldown.
class AwaitingAttackState : public IdlingState {};

/// Walks with the chaser; complete once the chaser arrives.
class TargetMovementState : public AnimatedUnitState {
public:
    engine::Handle<game::bowhold::Chaser> chaser;

    void Awake() override;
    engine::Task<> Enter() override;
    /// Stops the chaser.
    engine::Task<> Exit() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeAnimated(f);
        f.Field("chaser", &TargetMovementState::chaser);
    }

private:
    engine::Subscription arrival_;
};

/// Plays the attack animation; its hit moment strikes the target current at entry, its end
/// completes the state.
class AttackState : public AnimatedUnitState {
public:
    engine::Handle<UnitAttacker> attacker;

    void Awake() override;
    engine::Task<> Enter() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeAnimated(f);
        f.Field("attacker", &AttackState::attacker);
    }

private:
    engine::Subscription attackPoint_;
    engine::Subscription attackEnd_;
};

/// The end of a unit: the death look, then the body thrown as the killing hit says. Never
/// completes.
class DeathState : public talvo::statemachine::State {
public:
    engine::Handle<talvo::player::Ragdoll> ragdoll;
    engine::Handle<talvo::player::ModelMaterialsController> materialsController;
    /// Default 10.
    float ragdollPushForce = 10.0f;
    /// Default velocity change.
    engine::ForceMode ragdollPushForceMode = engine::ForceMode::VelocityChange;
    engine::MaterialDesc deathMaterial;

    /// Also finds the unit's last attack keeper among its ancestors; throws when there is none.
    void Awake() override;
    engine::Task<> Enter() override;
    engine::Task<> Exit() override { return engine::CompletedTask(); }

    template <typename F>
    static void Describe(F& f) {
        DescribeState(f);
        f.Field("ragdoll", &DeathState::ragdoll);
        f.Field("materialsController", &DeathState::materialsController);
        f.Field("ragdollPushForce", &DeathState::ragdollPushForce);
        f.Field("ragdollPushForceMode", &DeathState::ragdollPushForceMode);
        f.Field("deathMaterial", &DeathState::deathMaterial);
    }

private:
    void ThrowBody(const talvo::damage::InitialAttack& hit);

    PartRef<ILastAttackKeeper> lastAttackKeeper_;
    std::shared_ptr<engine::Material> deathMaterial_;
};

}  // namespace game::bowhold
