/*
 * Converts the safe area, in pixels, into anchors given as fractions of the screen, once, when the
 * component awakes.
 */
#include "framework/corvane/ui/SafeAreaScaler.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace corvane::ui {

engine::Rect SafeAreaScaler::LimitBottomInset(engine::Rect safeArea) {
    if (safeArea.min.y > kMaxBottomInset) {
        // Grow the height before min.y is overwritten: min.y 100 and height 2000 become 40 and
        // 2060, so the top stays at 2100.
        safeArea.size.y += safeArea.min.y - kMaxBottomInset;
        safeArea.min.y = kMaxBottomInset;
    }
    return safeArea;
}

void SafeAreaScaler::Awake() {
    Panel = GetComponent<engine::RectTransform>();
    if (!Panel)
        throw std::runtime_error("safe area scaler '" + GetGameObject().GetName() +
                                 "' needs a RectTransform on its object");
    const engine::Vec2 screen = engine::Screen::Size();
    // Without a screen size the divisions below have no meaning; the anchors stay untouched.
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    const engine::Rect area = LimitBottomInset(engine::Screen::SafeArea());
    Panel->anchorMin = area.min / screen;
    Panel->anchorMax = area.Max() / screen;
}

}  // namespace corvane::ui
