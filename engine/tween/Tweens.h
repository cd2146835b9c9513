#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class IOpacityTarget;
class Object;
class Transform;
class TweenRunner;

/// Creating, finding and ending tweens. Needs a running `Engine`; throws `TweenError` without
/// one. Every tween starts with ease `Ease::OutQuad`, no delay, one cycle and game time; a
/// "to" tween reads its start value when its delay has elapsed. Transform and opacity tweens
/// have their target set (found and killed by it, ended when it dies).
class Tweens {
public:
    /// Animates through `get` and `set` from the value `get` returns at the start to `end`.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end,
                          float duration);
    static TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                          float duration);
    static TweenHandle To(std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                          float duration);
    /// Calls `onValue` with the value from `from` to `to` at every step.
    static TweenHandle Value(float from, float to, float duration,
                             std::function<void(float)> onValue);
    static TweenHandle Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue);
    static TweenHandle Value(Vec4 from, Vec4 to, float duration, std::function<void(Vec4)> onValue);

    /// Local scale.
    static TweenHandle Scale(Transform& target, Vec3 end, float duration);
    static TweenHandle Scale(Transform& target, float end, float duration) {
        return Scale(target, Vec3(end), duration);
    }
    static TweenHandle ScaleX(Transform& target, float end, float duration);
    /// World position.
    static TweenHandle Move(Transform& target, Vec3 end, float duration);
    static TweenHandle MoveLocal(Transform& target, Vec3 end, float duration);
    static TweenHandle MoveLocalX(Transform& target, float end, float duration);
    static TweenHandle MoveLocalY(Transform& target, float end, float duration);
    /// Opacity 0..1.
    static TweenHandle Fade(IOpacityTarget& target, float end, float duration);
    /// Runs `callback` after `delay` seconds (as the completion of an empty tween).
    static TweenHandle DelayedCall(float delay, std::function<void()> callback);

    /// Kill (or complete) the active tweens whose target is `target`, or with that id; return
    /// how many.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(int64_t id, bool complete = false);
    static int Complete(const Object& target) { return Kill(target, true); }
    static int Complete(std::string_view id) { return Kill(id, true); }
    static int Complete(int64_t id) { return Kill(id, true); }
    static int KillAll(bool complete = false);

    static bool IsTweening(const Object& target);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(int64_t id);
    /// Active tweens (running or delayed); 0 without an engine.
    static int ActiveCount();

    /// The runner of the current engine, created on first use.
    static TweenRunner& Runner();
};

}  // namespace engine
