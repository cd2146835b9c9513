#include "framework/corvane/ui/AnimatedValue.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace corvane::ui {

void AnimatedValue::Add(int delta) {
    if (IsDestroying())
        return;
    amount += delta;
    tween_.Complete();
    tween_ = engine::Tweens::Value(static_cast<float>(curValue), static_cast<float>(amount), speed,
                                   [this](float v) {
                                       curValue = static_cast<int>(v);
                                       Show(curValue);
                                   })
                 .SetEase(engine::Ease::OutCubic)
                 .SetTarget(*this)
                 // A count cut short by a newer Add ends on its own target, not on the new
                 // total: the label would otherwise show the total for a frame, then count to it.
                 .OnComplete([this, target = amount] {
                     Show(target);
                     AnimationComplete.Invoke();
                 });
}

void AnimatedValue::Awake() {
    if (!text)
        text = GetComponent<engine::Text>();
}

void AnimatedValue::OnDestroy() {
    tween_.Kill();
}

void AnimatedValue::Show(int shown) {
    if (engine::Text* label = text.Get())
        label->SetText(std::to_string(shown));
}

}  // namespace corvane::ui
