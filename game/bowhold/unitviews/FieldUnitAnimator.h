#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "gameplay/talvo/player/AnimatorController.h"
#include "gameplay/talvo/player/EventWrapper.h"

namespace game::bowhold {

/// The animator of a walking unit: walk, idle and attack by state name, and relays of the
/// attack clip's "TriggerAttackPoint" and "TriggerAttackEnd" events.
class FieldUnitAnimator : public talvo::player::AnimatorController {
public:
    /// State names in the unit's animator graph.
    std::string walkAnimationName = "Walk";
    std::string attackAnimationName = "Attack";
    std::string idleAnimationName = "Idle";

    /// The attack's hit moment and its end, once per attack played.
    talvo::player::EventWrapper OnAttackPointReached;
    talvo::player::EventWrapper OnAttackEnded;

    /// Fade (0.2 of the state's length) into the walk or idle state from a random frame.
    void StartMovement();
    void StartIdle();
    /// Restarts the attack state after a request to fade into it.
    void StartAttack();
    void TriggerAttackPoint() { OnAttackPointReached.Invoke(); }
    void TriggerAttackEnd() { OnAttackEnded.Invoke(); }

    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        AnimatorController::Describe(f);
        f.Field("walkAnimationName", &FieldUnitAnimator::walkAnimationName);
        f.Field("attackAnimationName", &FieldUnitAnimator::attackAnimationName);
        f.Field("idleAnimationName", &FieldUnitAnimator::idleAnimationName);
    }

private:
    engine::Subscription attackPoint_;
    engine::Subscription attackEnd_;
};

}  // namespace game::bowhold
