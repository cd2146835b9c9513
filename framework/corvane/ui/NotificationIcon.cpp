/*
 * Keeps a number per key and shows their sum on an animated badge. Each Set recomputes the sum and
 * passes its visibility to SetVisible, which animates only when that changes.
 */
#include "framework/corvane/ui/NotificationIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace corvane::ui {

void NotificationIcon::SetValue(int v) {
    Set("_", v);
}

void NotificationIcon::Set(const std::string& key, int v) {
    // Erasing and appending moves the key to the end: with a=2 and b=3, setting a to 5 leaves b=3,
    // a=5 and a sum of 8.
    std::erase_if(values, [&key](const auto& entry) { return entry.first == key; });
    values.emplace_back(key, v);
    value = 0;
    for (const auto& entry : values)
        value += entry.second;
    SetVisible(value != 0);
}

void NotificationIcon::QuickHide() {
    GetGameObject().SetActive(false);
    // The numbers are kept, so the next Set with a non-zero sum pops the badge in again.
    currentValue = false;
}

void NotificationIcon::Awake() {
    text = GetGameObject().GetComponentInChildren<engine::Text>(true);
    currentValue = GetGameObject().ActiveSelf();
}

void NotificationIcon::SetVisible(bool visible) {
    // A change from 3 to 5 only rewrites the label, without replaying the pop-in.
    if (visible == currentValue) {
        SetLabel();
        return;
    }
    engine::Transform& transform = GetTransform();
    currentValue = visible;
    if (visible) {
        // Activating first: a badge authored inactive finds its label when it wakes.
        GetGameObject().SetActive(true);
        SetLabel();
    }
    // Stops a shrink or pop still running, which would otherwise fight the new one over the scale.
    engine::Tweens::Kill(transform);
    if (visible) {
        transform.SetLocalScale(engine::Vec3(0.0f));
        engine::Tweens::Scale(transform, 1.0f, kAnimationSeconds).SetEase(engine::Ease::OutBack);
    } else {
        transform.SetLocalScale(engine::Vec3(1.0f));
        engine::Tweens::Scale(transform, 0.0f, kAnimationSeconds);
    }
}

void NotificationIcon::SetLabel() {
    engine::Text* label = text.Get();
    if (label == nullptr)
        return;
    std::string shown = std::to_string(value);
    if (label->GetText() != shown)
        label->SetText(std::move(shown));
}

}  // namespace corvane::ui
