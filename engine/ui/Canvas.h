#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TrackedList.h"
#include "engine/resources/Fields.h"

namespace engine {

enum class CanvasScaleMode {
    /// Canvas units are `scaleFactor` pixels.
    ConstantPixelSize,
    /// Canvas units scale so the reference resolution fits the screen (see `matchWidthOrHeight`).
    ScaleWithScreenSize,
};
std::span<const EnumName<CanvasScaleMode>> EnumNames(CanvasScaleMode);

/// A screen-space overlay: the root of a UI tree, filling the screen. Its children are laid
/// out in canvas units and drawn after the 3D scene in hierarchy order (later siblings on top).
/// A canvas below another canvas is an ordinary element of the outer one.
class Canvas : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// Screen the layout was designed for, pixels. Default 1080 × 1920.
    Vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 scales by the width ratio, 1 by the height ratio, between blends them
    /// logarithmically. Default 0.
    float matchWidthOrHeight = 0.0f;
    /// Pixels per canvas unit in `ConstantPixelSize` mode. Default 1.
    float scaleFactor = 1.0f;
    /// Canvases draw in increasing order (ties in scene order); higher ones take clicks first.
    int sortingOrder = 0;

    /// Pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFactorFor(const Vec2& screen) const;
    /// True when no parent object has a canvas.
    bool IsRootCanvas() const;

    /// Canvases enabled on active objects of the current engine, in the order they were
    /// enabled; the UI finds its canvases here instead of searching the world.
    static const std::vector<Canvas*>& Enabled();

    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("scaleMode", &Canvas::scaleMode);
        f.Field("referenceResolution", &Canvas::referenceResolution);
        f.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        f.Field("scaleFactor", &Canvas::scaleFactor);
        f.Field("sortingOrder", &Canvas::sortingOrder);
    }

private:
    TrackedList<Canvas>::Entry listing_{*this};
};

}  // namespace engine
