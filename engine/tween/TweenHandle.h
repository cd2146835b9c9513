#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A safe reference to a tween with a fluent set-up:
///
///   Tweens::Scale(transform, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f)
///       .OnComplete([] { ... });
///
/// Set-up calls take effect when made before the tween's first step (the frame after its
/// creation). Every call on an ended or empty handle does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : tween_(tween) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(AnimationCurve curve);
    /// A curve shared by many tweens (a settings asset's).
    TweenHandle& SetEase(std::shared_ptr<const AnimationCurve> curve);
    TweenHandle& SetDelay(float seconds);
    /// `count` cycles (-1: for ever).
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    TweenHandle& SetTarget(const Object& target);
    TweenHandle& SetId(std::string id);
    TweenHandle& SetId(int64_t id);
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    /// Running or waiting out its delay.
    bool IsActive() const;
    bool IsPlaying() const { return IsActive() && tween_->IsStarted(); }
    void Kill(bool complete = false);
    void Complete();
    /// Null once ended.
    Tween* Get() const { return IsActive() ? tween_.Get() : nullptr; }

private:
    Handle<Tween> tween_;
};

}  // namespace engine
