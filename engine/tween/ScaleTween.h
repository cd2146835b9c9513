#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// Plays a scale tween of its object while enabled (from the scale it has when enabled), and
/// puts that scale back when disabled. For scenes and templates that want a looping pulse.
class ScaleTween : public Component {
public:
    /// Local scale to reach. Default (1.2, 1.2, 1.2).
    Vec3 to{1.2f};
    /// Seconds per cycle. Default 0.6.
    float duration = 0.6f;
    float delay = 0.0f;
    /// Default out-back.
    Ease ease = Ease::OutBack;
    /// Cycles; -1 for ever. Default -1.
    int loops = -1;
    /// Default yoyo.
    LoopType loopType = LoopType::Yoyo;
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("to", &ScaleTween::to);
        f.Field("duration", &ScaleTween::duration);
        f.Field("delay", &ScaleTween::delay);
        f.Field("ease", &ScaleTween::ease);
        f.Field("loops", &ScaleTween::loops);
        f.Field("loopType", &ScaleTween::loopType);
        f.Field("unscaledTime", &ScaleTween::unscaledTime);
    }

private:
    TweenHandle tween_;
    Vec3 restScale_{1.0f};
};

}  // namespace engine
