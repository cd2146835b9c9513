/*
 * Configures and ends a tween through a handle that may outlive it. Each set-up method looks the
 * tween up afresh with `Get()`, writes into it and returns the handle for chaining; once the tween
 * has ended or is gone, the lookup gives null and the call changes nothing. Setters overwrite, so
 * a second callback or id replaces the first.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Get()) {
        t->ease = ease;
        // A set curve takes precedence over `ease`, so leaving it in place would make this call
        // have no effect.
        t->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
    if (Tween* t = Get())
        t->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

// A null pointer clears the curve, which puts `ease` back in force.
TweenHandle& TweenHandle::SetEase(std::shared_ptr<const AnimationCurve> curve) {
    if (Tween* t = Get())
        t->curve = std::move(curve);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get())
        t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Tween* t = Get()) {
        t->loops = count;
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (Tween* t = Get())
        t->unscaledTime = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
    if (Tween* t = Get())
        t->SetTarget(&target);
    return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
    if (Tween* t = Get())
        t->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::SetId(int64_t id) {
    if (Tween* t = Get())
        t->id = id;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (Tween* t = Get())
        t->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* t = Get())
        t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* t = Get())
        t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (Tween* t = Get())
        t->onKill = std::move(callback);
    return *this;
}

bool TweenHandle::IsActive() const {
    // Reads `tween_` directly because `Get()` calls this method and would recurse without end.
    Tween* t = tween_.Get();
    return t != nullptr && !t->IsDone();
}

void TweenHandle::Kill(bool complete) {
    if (Tween* t = Get())
        t->Kill(complete);
}

void TweenHandle::Complete() {
    if (Tween* t = Get())
        t->Complete();
}

}  // namespace engine
