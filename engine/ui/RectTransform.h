#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

/// Where a UI element sits: `toScreen` maps its local coordinates (pivot at the origin, canvas
/// units) to screen pixels; `rect` is its rectangle in those local coordinates.
struct UiPlacement {
    glm::mat3 toScreen{1.0f};
    Rect rect;

    /// The bounding box of `rect` on screen, pixels.
    Rect ScreenRect() const;
    /// False when the mapping cannot be inverted (a zero scale).
    bool ScreenToLocal(const Vec2& screen, Vec2& local) const;
    Vec2 LocalToScreen(const Vec2& local) const;
};

/// The layout rectangle of a UI element, a component beside the object's `Transform`. The
/// rectangle is placed in the parent's rectangle by anchors (fractions of the parent's size),
/// grown by `sizeDelta` and moved by `anchoredPosition` (canvas units, pivot relative). The
/// `Transform` still applies on top: its local x and y add to the anchored position, its local
/// scale scales and its z rotation turns the element about the pivot (this is what faders and
/// scale tweens animate). An object under a canvas without a `RectTransform` fills its parent.
class RectTransform : public Component {
public:
    /// Anchor corners as fractions of the parent rectangle. Defaults (0.5, 0.5): centred.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// Point of the rectangle that `anchoredPosition` places, as fractions. Default centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Size beyond the anchors' span, canvas units. Default 100 × 100.
    Vec2 sizeDelta{100.0f, 100.0f};
    /// Pivot position relative to the anchors' reference point, canvas units. Default 0.
    Vec2 anchoredPosition{0.0f, 0.0f};

    /// Local rectangle for the current screen (`Screen::Size()`).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().size; }
    UiPlacement Placement() const;
    /// Sets the width (axis 0) or height (axis 1) keeping the anchors, canvas units.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Sets `anchoredPosition` so that the pivot lands on a screen pixel; false when the parent
    /// cannot map screen points (a zero scale).
    bool MovePivotToScreenPoint(const Vec2& screen);
    /// The local point (canvas units, pivot at the origin) under a screen pixel.
    bool ScreenPointToLocal(const Vec2& screen, Vec2& local) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("anchorMin", &RectTransform::anchorMin);
        f.Field("anchorMax", &RectTransform::anchorMax);
        f.Field("pivot", &RectTransform::pivot);
        f.Field("sizeDelta", &RectTransform::sizeDelta);
        f.Field("anchoredPosition", &RectTransform::anchoredPosition);
    }
};

/// The root placement of a canvas on a screen of `screen` pixels.
UiPlacement PlaceCanvas(const Canvas& canvas, const Vec2& screen);
/// A child's placement inside its parent's.
UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child);
/// An object's placement, computed through its parents up to its root canvas (or the screen at
/// scale 1 when it is under none).
UiPlacement PlaceObject(const GameObject& object, const Vec2& screen);

}  // namespace engine
