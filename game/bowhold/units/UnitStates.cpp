/*
 * Runs what a unit does in each state: idling, walking, attacking and dying. Awake fills the part
 * references, and Enter starts the work and returns at once. Walking and attacking clear their
 * completed flag on entry and set it later from chaser or animator events, so the graph learns of
 * the end through that flag and not through the returned task.
 */
#include "game/bowhold/units/UnitStates.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/bowhold/units/OneTimeListener.h"
#include "game/bowhold/units/ReceivedAttackData.h"
#include "game/bowhold/units/UnitParts.h"
#include "game/bowhold/unitviews/RagdollBreaker.h"

namespace game::bowhold {

void AnimatedUnitState::Awake() {
    State::Awake();
    FindUnitPart(animator, *this);
}

engine::Task<> IdlingState::Enter() {
    if (FieldUnitAnimator* view = animator.Get())
        view->StartIdle();
    return engine::CompletedTask();
}

void TargetMovementState::Awake() {
    AnimatedUnitState::Awake();
    FindUnitPart(chaser, *this);
}

engine::Task<> TargetMovementState::Enter() {
    // Clears the result of an earlier entry. Without a chaser, nothing here sets it again.
    SetCompleted(false);
    if (Chaser* own = chaser.Get()) {
        // Dropped on arrival, not on exit: a later arrival belongs to a later entry.
        arrival_ = own->OnTargetReached().Subscribe([this] {
            arrival_.Reset();
            SetCompleted(true);
        });
        // Enabled only after subscribing, so an arrival raised at once is still heard.
        own->SetIsChaseEnabled(true);
    }
    if (FieldUnitAnimator* view = animator.Get())
        view->StartMovement();
    return engine::CompletedTask();
}

engine::Task<> TargetMovementState::Exit() {
    if (Chaser* own = chaser.Get())
        own->SetIsChaseEnabled(false);
    return engine::CompletedTask();
}

void AttackState::Awake() {
    AnimatedUnitState::Awake();
    FindUnitPart(attacker, *this);
}

engine::Task<> AttackState::Enter() {
    SetCompleted(false);
    UnitAttacker* own = attacker.Get();
    FieldUnitAnimator* view = animator.Get();
    // With no animator there would be no end event to wait for, so the state completes at once and
    // no strike is made.
    if (view == nullptr) {
        SetCompleted(true);
        return engine::CompletedTask();
    }
    // Held as a handle and fixed at entry: a change of target during the swing does not redirect
    // the strike, and a target destroyed meanwhile becomes null, which AttackTarget ignores.
    engine::Handle<talvo::damage::AttackReceiver> target =
        own != nullptr ? own->CurrentTarget() : nullptr;
    attackPoint_ = ListenOnce(view->OnAttackPointReached, [this, target] {
        if (UnitAttacker* striker = attacker.Get())
            striker->AttackTarget(target.Get());
    });
    attackEnd_ = ListenOnce(view->OnAttackEnded, [this] { SetCompleted(true); });
    // Started last, so both listeners are in place before the animation can raise its events.
    view->StartAttack();
    return engine::CompletedTask();
}

void DeathState::Awake() {
    State::Awake();
    FindUnitPart(ragdoll, *this);
    FindUnitPart(materialsController, *this);
    deathMaterial_ = engine::Material::FromDesc(deathMaterial);
    // Searched upwards, inactive objects included, unlike the parts above, which are looked up
    // from the unit root down.
    lastAttackKeeper_ =
        PartRef<ILastAttackKeeper>(GetGameObject().GetComponentInParent<ILastAttackKeeper>(true));
    if (lastAttackKeeper_.Get() == nullptr)
        throw std::runtime_error("Cannot find Last Attack keeper at parent object");
}

engine::Task<> DeathState::Enter() {
    SetCompleted(false);
    if (talvo::player::ModelMaterialsController* materials = materialsController.Get())
        materials->SetDeath(deathMaterial_);
    const ILastAttackKeeper* keeper = lastAttackKeeper_.Get();
    talvo::player::Ragdoll* body = ragdoll.Get();
    // The death material is already applied by now, so a unit without a ragdoll still changes its
    // look.
    if (keeper == nullptr || body == nullptr)
        return engine::CompletedTask();
    const ReceivedAttackData& last = keeper->LastHandledAttack();
    if (last.isInitialAttack)
        ThrowBody(last.initialAttack);
    else
        body->ToggleOff();
    return engine::CompletedTask();
}

// Needs a live ragdoll, which Enter has checked. An ordinary hit pushes the whole body at the hit
// point; an explosive one hides the body and pushes its broken pieces instead.
void DeathState::ThrowBody(const talvo::damage::InitialAttack& hit) {
    talvo::player::Ragdoll& body = *ragdoll;
    RagdollBreaker* breaker = body.GetComponent<RagdollBreaker>();
    const bool explosive =
        std::ranges::find(hit.Types, talvo::damage::AttackModifierType::Explosive) !=
        hit.Types.end();
    if (!explosive) {
        if (breaker != nullptr)
            breaker->BreakDetachments();
        body.Push(hit.Point, hit.Direction, ragdollPushForce, ragdollPushForceMode);
        return;
    }
    // Stays empty without a breaker: the body is then hidden and nothing is pushed.
    std::vector<engine::Rigidbody*> pieces;
    if (breaker != nullptr)
        pieces = breaker->BreakAll();
    body.GetGameObject().SetActive(false);
    // Normalised so that the length of the hit's direction does not scale the push: (0, 0, 4) with
    // the default force of 10 gives (0, 0, 10).
    const engine::Vec3 push = engine::SafeNormalize(hit.Direction) * ragdollPushForce;
    for (engine::Rigidbody* piece : pieces)
        piece->AddForce(push, ragdollPushForceMode);
}

}  // namespace game::bowhold
