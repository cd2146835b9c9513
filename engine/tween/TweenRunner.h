#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Owns and steps every tween. Lives as a hidden component on a persistent object (created by
/// `Tweens` on first use), so the tweens go with the world and no engine change leaves one
/// behind. Tweens step once per frame in `Engine::beforeFrame` (after the frame's time and
/// posted work, before Start and Update), so Update and render see the values of this frame.
/// A tween added during a frame takes its first step in the next frame.
class TweenRunner : public Component {
public:
    ~TweenRunner() override;

    Tween& Add(std::unique_ptr<Tween> tween);
    /// Steps every tween: game-time ones by `scaledDt`, real-time ones by `unscaledDt`.
    /// An exception from a tween's callback is logged and ends that tween (no more callbacks).
    void StepAll(float scaledDt, float unscaledDt);

    /// Kills (or completes) every active tween matching `match`; returns how many.
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);
    int CountWhere(const std::function<bool(const Tween&)>& match) const;
    /// Active tweens: running or delayed.
    int ActiveCount() const;

    void Awake() override;

private:
    void Compact();

    std::vector<std::unique_ptr<Tween>> active_;
    /// Added since the last step; joins `active_` at the next step.
    std::vector<std::unique_ptr<Tween>> pending_;
    bool stepping_ = false;
    Subscription frame_;
};

}  // namespace engine
