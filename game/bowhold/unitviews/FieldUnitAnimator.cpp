/*
 * Starts the unit's animation states and passes the attack clip's events on to this class's own
 * events, which Awake connects.
 */
#include "game/bowhold/unitviews/FieldUnitAnimator.h"

namespace game::bowhold {

namespace {

constexpr float kTransition = 0.2f;

}  // namespace

void FieldUnitAnimator::Awake() {
    // The base class wakes first, before its animator is asked for. Without an animator no relay
    // is connected.
    AnimatorController::Awake();
    engine::Animator* animator = AnimatorComponent();
    if (animator == nullptr)
        return;
    attackPoint_ = animator->OnEvent("TriggerAttackPoint", [this] { TriggerAttackPoint(); });
    attackEnd_ = animator->OnEvent("TriggerAttackEnd", [this] { TriggerAttackEnd(); });
}

void FieldUnitAnimator::StartMovement() {
    PlayFromRandomFrame(walkAnimationName, kTransition, 0.0f, 1.0f);
}

void FieldUnitAnimator::StartIdle() {
    PlayFromRandomFrame(idleAnimationName, kTransition, 0.0f, 1.0f);
}

void FieldUnitAnimator::StartAttack() {
    // Unlike walk and idle, the attack does not start at a random frame, which could lie past its
    // hit event.
    Play(attackAnimationName, kTransition);
}

}  // namespace game::bowhold
