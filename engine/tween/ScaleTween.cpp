/*
 * Starts a scale tween when the component is enabled and undoes its effect when disabled, with the
 * tween handle and the rest scale carried from one call to the other.
 */
#include "engine/tween/ScaleTween.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace engine {

void ScaleTween::OnEnable() {
    restScale_ = GetTransform().LocalScale();
    tween_ = Tweens::Scale(GetTransform(), to, duration)
                 .SetEase(ease)
                 .SetDelay(delay)
                 .SetLoops(loops, loopType)
                 .SetUnscaledTime(unscaledTime);
}

void ScaleTween::OnDisable() {
    // Killed before the scale is put back, so the tween does not write over it afterwards.
    tween_.Kill();
    GetTransform().SetLocalScale(restScale_);
}

}  // namespace engine
