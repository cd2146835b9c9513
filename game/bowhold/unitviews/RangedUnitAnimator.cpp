/*
 * Drives the archer's draw through currentForce_, which Aim sets while aiming and the
 * FollowThrough routine raises after a shot. StartAiming and Release both stop a running routine,
 * so two never raise the force together.
 */
#include "game/bowhold/unitviews/RangedUnitAnimator.h"

namespace game::bowhold {

engine::Routine RangedUnitAnimator::FollowThrough() {
    do {
        // Waiting comes first, so the arrow stays hidden until the end of a frame even at full
        // force. From 0.69 the draw needs about 31 frames.
        co_await engine::WaitForEndOfFrame{};
        if (currentForce_ < 1.0f)
            SetForce(currentForce_ + 0.01f);
    } while (currentForce_ < 1.0f);
    ShowArrow(true);
}

void RangedUnitAnimator::StartAiming() {
    ShowArrow(true);
    Play(aimingAnimationName, 0.0f);
    StopRoutine(releaseRoutine_);
}

void RangedUnitAnimator::Aim(float height, float force) {
    if (force < shootAnimationMoment)
        SetForce(force);
    Target().SetFloat("Height", height);
}

void RangedUnitAnimator::Release() {
    StopRoutine(releaseRoutine_);
    // Started first: on an inactive archer it throws before anything changed.
    releaseRoutine_ = StartRoutine(FollowThrough());
    ShowArrow(false);
}

void RangedUnitAnimator::SetForce(float force) {
    currentForce_ = force;
    Target().SetFloat("Force", force);
}

void RangedUnitAnimator::ShowArrow(bool shown) {
    if (engine::GameObject* shownArrow = arrow.Get())
        shownArrow->SetActive(shown);
}

}  // namespace game::bowhold
