#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace corvane::ui {

/// A badge showing the sum of numbers set under keys; it pops in when the sum becomes non-zero
/// and shrinks away when it returns to zero.
class NotificationIcon : public engine::Component {
public:
    /// Seconds of the pop-in and shrink animations.
    static constexpr float kAnimationSeconds = 0.2f;

    /// The first label at or below this object, found when created.
    engine::Handle<engine::Text> text;
    /// Shown (or being shown).
    bool currentValue = false;
    /// The sum on display.
    int value = 0;
    /// Numbers by key, in the order they were last set.
    std::vector<std::pair<std::string, int>> values;

    int Value() const { return value; }
    /// `Set("_", v)`.
    void SetValue(int v);
    /// Replaces the number under `key` and shows the new sum, or hides the badge when it is 0.
    void Set(const std::string& key, int v);
    /// Deactivates the badge at once.
    void QuickHide();

    void Awake() override;

private:
    void SetVisible(bool visible);
    void SetLabel();
};

}  // namespace corvane::ui
