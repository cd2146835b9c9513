/*
 * Stores the screen size and safe area per engine; the accessors all go through State().
 */
#include "engine/ui/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

/// Each engine's screen; a new engine starts at 1280 × 720 with no safe-area override.
struct ScreenState {
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    return EngineLocal<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
Vec2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void Screen::SetSize(int w, int h) {
    // Zero and negative sizes are stored as 1.
    State().width = w > 0 ? w : 1;
    State().height = h > 0 ? h : 1;
}

Rect Screen::SafeArea() {
    // The fallback is computed on each call and so follows SetSize, while an override stays as
    // given when the size changes.
    return State().safeArea.value_or(Rect{{0.0f, 0.0f}, Size()});
}
void Screen::SetSafeArea(std::optional<Rect> area) {
    State().safeArea = area;
}

}  // namespace engine
