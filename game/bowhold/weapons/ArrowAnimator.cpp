/*
 * Plays the stuck animation if there is an animator, and turns an AnimationError into a log entry.
 */
#include "game/bowhold/weapons/ArrowAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game::bowhold {

void ArrowAnimator::PlayStuckAnimation() {
    engine::Animator* played = animator.Get();
    if (played == nullptr)
        return;
    // Arrow::Stick calls this before it sets its stuck flag and fires OnStuck; an escaping error
    // would skip both.
    try {
        played->Play(stuckAnimationName);
    } catch (const engine::AnimationError& e) {
        engine::Log::Error("The arrow '" + GetGameObject().GetName() +
                           "' cannot play its stuck animation: " + e.what() +
                           ". Name a state of its animator in stuckAnimationName.");
    }
}

}  // namespace game::bowhold
