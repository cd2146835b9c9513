#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}  // namespace engine

namespace corvane::ui {

/// An integer label that counts to its value instead of jumping.
class AnimatedValue : public engine::Component {
public:
    /// The value counted to.
    int amount = 0;
    /// The value on display.
    int curValue = 0;
    /// Seconds a count takes. Default 1.
    float speed = 1.0f;
    /// The label; the one on this object when not set.
    engine::Handle<engine::Text> text;

    /// Raised when a count ends, also when a newer `Add` cuts it short.
    engine::Event<> AnimationComplete;

    int Value() const { return amount; }
    /// Counts to `value`.
    void SetValue(int value) { Add(value - amount); }
    float TimeToAnimate() const { return speed; }
    /// Adds `delta` to the value and counts from the value on display to the new one over
    /// `speed` seconds (out-cubic). A count still running is completed first. Nothing once the
    /// component is being destroyed.
    void Add(int delta);

    void Awake() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("amount", &AnimatedValue::amount);
        f.Field("curValue", &AnimatedValue::curValue);
        f.Field("speed", &AnimatedValue::speed);
        f.Field("text", &AnimatedValue::text);
    }

private:
    void Show(int shown);

    engine::TweenHandle tween_;
};

}  // namespace corvane::ui
