/*
 * Takes one tween from its delay through its cycles to its end. Step counts down the delay, starts
 * the driver, then turns elapsed time into progress within a cycle, which the curve or ease shapes
 * before the driver applies it; Complete jumps straight to the end value. Callbacks may end the
 * tween or destroy its target, so those states are checked again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
/// Seconds; absorbs the rounding of float frame times summed over a tween's life.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Tween::Tween(float duration, std::unique_ptr<TweenDriver> driver)
    : duration(duration), driver_(std::move(driver)) {}

void Tween::SetTarget(const Object* target) {
    target_ = Handle<const Object>(target);
    hasTarget_ = target != nullptr;
}

void Tween::Step(float dt) {
    if (done_)
        return;
    if (TargetLost())
        return Finish(false);
    if (!started_) {
        delayed_ += dt;
        if (delayed_ + kTimeTolerance < delay)
            return;
        // Time beyond the delay counts towards the first cycle: a delay of 0.5 with 0.52 waited
        // leaves 0.02. The max matters when the tolerance lets the start happen just before the
        // delay is full.
        dt = static_cast<float>(std::max(0.0, delayed_ - delay));
        Begin();
        if (done_)
            return;
        // `onStart` may have destroyed the target.
        if (TargetLost())
            return Finish(false);
    }
    elapsed_ += dt;
    // Negative `loops` skips this test, so such a tween runs until it is killed, completed or
    // loses its target.
    if (loops >= 0 && elapsed_ + kTimeTolerance >= double(duration) * loops) {
        ApplyProgress(EndProgress());
        if (!done_)
            Finish(true);
        return;
    }
    ApplyAt(elapsed_);
}

void Tween::Complete() {
    if (done_)
        return;
    if (TargetLost())
        return Finish(false);
    if (!started_)
        Begin();
    if (done_)
        return;
    if (TargetLost())
        return Finish(false);
    ApplyProgress(EndProgress());
    if (!done_)
        Finish(true);
}

void Tween::Kill(bool complete) {
    if (complete)
        return Complete();
    if (!done_)
        Finish(false);
}

void Tween::Begin() {
    started_ = true;
    driver_->Begin();
    if (onStart)
        onStart();
}

// With a duration of 2, elapsed 2.5 is cycle 1 at t = 0.25; under Yoyo odd cycles run backwards,
// giving 0.75. A zero duration gets here only with endless loops and would otherwise divide by
// zero.
void Tween::ApplyAt(double elapsed) {
    if (duration <= 0.0f)
        return ApplyProgress(1.0f);
    double cycle = std::floor(elapsed / duration);
    auto t = static_cast<float>((elapsed - cycle * duration) / duration);
    bool backwards = loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
    ApplyProgress(backwards ? 1.0f - t : t);
}

void Tween::ApplyProgress(float t) {
    driver_->Apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
    if (onUpdate)
        onUpdate();
}

// An even number of Yoyo cycles ends back at the start, so 2 loops give 0 and 3 give 1. Endless
// tweens that are completed by hand end at 1.
float Tween::EndProgress() const {
    bool even = loops > 0 && loops % 2 == 0;
    return loopType == LoopType::Yoyo && even ? 0.0f : 1.0f;
}

void Tween::Finish(bool completed) {
    // Set before the callbacks, so a Kill or Complete called from one of them returns at once and
    // does not finish the tween twice.
    done_ = true;
    if (completed && onComplete)
        onComplete();
    if (onKill)
        onKill();
}

std::span<const EnumName<LoopType>> EnumNames(LoopType) {
    static constexpr EnumName<LoopType> kNames[] = {
        {"Restart", LoopType::Restart},
        {"Yoyo", LoopType::Yoyo},
    };
    return kNames;
}

}  // namespace engine
