#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

/// What a tween animates: `Begin` runs once when the delay has elapsed (a "to" tween reads its
/// start value there), `Apply` at every step with the eased progress (outside 0..1 for the
/// back eases). Called only while the tween's target, if it has one, is alive.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
};

/// How a looping tween starts each cycle again: from the start, or back and forth.
enum class LoopType { Restart, Yoyo };

std::span<const EnumName<LoopType>> EnumNames(LoopType);

/// No id, a string id or an integer id.
using TweenId = std::variant<std::monostate, std::string, int64_t>;

/// One running animation, owned by the tween runner; reach it through a `TweenHandle`.
/// Life: waiting out its delay, then running; it ends once, by completing (the end value is
/// applied, then `onComplete`, then `onKill`) or by being killed (`onKill` only, the value
/// stays where it was). A tween whose target was destroyed is killed at its next step without
/// touching the target.
class Tween : public Object {
public:
    Tween(float duration, std::unique_ptr<TweenDriver> driver);

    /// Seconds per cycle.
    float duration;
    /// Seconds before the first step. Default 0.
    float delay = 0.0f;
    /// Default `Ease::OutQuad`; ignored while `curve` is set.
    Ease ease = Ease::OutQuad;
    /// A custom ease: progress 0..1 in, eased progress out.
    std::shared_ptr<const AnimationCurve> curve;
    /// Cycles to play; -1 loops for ever. Default 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Steps on real time, ignoring the time scale. Default false.
    bool unscaledTime = false;
    TweenId id;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    /// Binds the tween's life to `target`'s and makes it found by `Kill(target)`.
    void SetTarget(const Object* target);
    const Object* Target() const { return target_.Get(); }
    bool HasTarget() const { return hasTarget_; }

    /// Advances by `dt` seconds of the tween's time.
    void Step(float dt);
    /// Jumps to the end: applies the end value (starting first when still delayed), then
    /// `onComplete` and `onKill`. Nothing once ended.
    void Complete();
    /// Ends now; with `complete`, as `Complete`. Nothing once ended.
    void Kill(bool complete = false);

    bool IsDone() const { return done_; }
    bool IsStarted() const { return started_; }
    /// Seconds played since the delay ended.
    float Elapsed() const { return static_cast<float>(elapsed_); }

private:
    bool TargetLost() const { return hasTarget_ && !target_.IsAlive(); }
    void Begin();
    void ApplyAt(double elapsed);
    void ApplyProgress(float t);
    float EndProgress() const;
    void Finish(bool completed);

    std::unique_ptr<TweenDriver> driver_;
    Handle<const Object> target_;
    bool hasTarget_ = false;
    bool started_ = false;
    bool done_ = false;
    /// Seconds, summed in double so that n frames of dt reach n × dt.
    double delayed_ = 0.0;
    double elapsed_ = 0.0;
};

}  // namespace engine
