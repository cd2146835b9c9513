#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

/// The drawable screen in pixels, origin at the bottom left. The UI renderer updates the size
/// from the window every frame; headless it stays at the default 1280 × 720.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static void SetSize(int width, int height);
    /// The part of the screen not covered by notches or rounded corners, pixels. The desktop
    /// has none, so it is the whole screen unless an override is set.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area);
};

}  // namespace engine
