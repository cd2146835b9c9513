/*
 * Turns anchors, pivots and transforms into placements on screen. Placements are computed on
 * demand: PlaceObject climbs to a root canvas or the top of the tree, then PlaceChild composes
 * each child onto its parent on the way back down. Nothing is cached, so a query reflects the
 * current fields and costs a walk up the tree. MovePivotToScreenPoint and
 * SetSizeWithCurrentAnchors solve PlaceChild's equations backwards, so a change to its arithmetic
 * must be mirrored in them.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// The columns are the images of the x axis, the y axis and the origin, so a point is scaled first,
// then rotated, then moved.
glm::mat3 Affine(const Vec2& translation, float angle, const Vec2& scale) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    glm::mat3 m(1.0f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
    m[2] = glm::vec3(translation, 1.0f);
    return m;
}

float RollRadians(const Quat& q) {
    const Vec3 x = q * kRight;
    return std::atan2(x.y, x.x);
}

}  // namespace

Vec2 UiPlacement::LocalToScreen(const Vec2& local) const {
    return Vec2(toScreen * glm::vec3(local, 1.0f));
}

Rect UiPlacement::ScreenRect() const {
    const Vec2 corners[4] = {
        rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
    // Inverted infinities let the first corner set both bounds. All four corners are needed
    // because rotation can make any of them the extreme.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (const Vec2& corner : corners) {
        const Vec2 p = LocalToScreen(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

bool UiPlacement::ScreenToLocal(const Vec2& screen, Vec2& local) const {
    const float det = glm::determinant(toScreen);
    // Under a uniform scale s the determinant is s * s, so the cut-off falls at a scale of about
    // 1e-6. `local` is left untouched on failure.
    if (std::abs(det) < 1e-12f)
        return false;
    local = Vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
    return true;
}

UiPlacement PlaceCanvas(const Canvas& canvas, const Vec2& screen) {
    const float scale = canvas.ScaleFactorFor(screen);
    UiPlacement placement;
    placement.toScreen = Affine({0.0f, 0.0f}, 0.0f, {scale, scale});
    // At 1920 × 1080 and scale 1.5 the rectangle is 1280 × 720 units. Its origin is the lower left
    // corner, not a pivot.
    placement.rect = Rect{{0.0f, 0.0f}, screen / scale};
    return placement;
}

UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child) {
    const Transform& t = child.GetTransform();
    Vec2 pivotPosition(0.0f);
    // Without a RectTransform the child keeps the parent's rectangle and origin, moved only by its
    // Transform.
    Rect rect = parent.rect;
    if (const auto* rt = child.GetComponent<RectTransform>()) {
        const Vec2 lo = parent.rect.min + rt->anchorMin * parent.rect.size;
        const Vec2 hi = parent.rect.min + rt->anchorMax * parent.rect.size;
        // With a parent 200 wide, anchors 0 and 1 and a delta of -20, the width is 180; with equal
        // anchors the delta is the whole size.
        const Vec2 size = (hi - lo) + rt->sizeDelta;
        pivotPosition = lo + (hi - lo) * rt->pivot + rt->anchoredPosition;
        // Measured from the pivot, so that scale and rotation act about it: width 180 with pivot
        // 0.5 starts at -90.
        rect = Rect{-rt->pivot * size, size};
    }
    const Vec2 offset(t.LocalPosition());
    const Vec2 scale(t.LocalScale());
    UiPlacement placement;
    placement.toScreen =
        parent.toScreen * Affine(pivotPosition + offset, RollRadians(t.LocalRotation()), scale);
    placement.rect = rect;
    return placement;
}

UiPlacement PlaceObject(const GameObject& object, const Vec2& screen) {
    // A canvas that is not a root falls through and is laid out like any other child.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return PlaceCanvas(*canvas, screen);
    UiPlacement parent;
    if (const GameObject* up = object.GetParent())
        parent = PlaceObject(*up, screen);
    else
        parent.rect = Rect{{0.0f, 0.0f}, screen};
    return PlaceChild(parent, object);
}

UiPlacement RectTransform::Placement() const {
    return PlaceObject(GetGameObject(), Screen::Size());
}

Rect RectTransform::GetRect() const {
    return Placement().rect;
}

bool RectTransform::ScreenPointToLocal(const Vec2& screen, Vec2& local) const {
    return Placement().ScreenToLocal(screen, local);
}

bool RectTransform::MovePivotToScreenPoint(const Vec2& screen) {
    UiPlacement parent;
    parent.rect = Rect{{0.0f, 0.0f}, Screen::Size()};
    if (const GameObject* up = GetGameObject().GetParent())
        parent = PlaceObject(*up, Screen::Size());
    Vec2 local;
    if (!parent.ScreenToLocal(screen, local))
        return false;
    const Vec2 lo = parent.rect.min + anchorMin * parent.rect.size;
    const Vec2 hi = parent.rect.min + anchorMax * parent.rect.size;
    // PlaceChild adds the Transform's position again, so it is subtracted here.
    anchoredPosition = local - (lo + (hi - lo) * pivot) - Vec2(GetTransform().LocalPosition());
    return true;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const int a = std::clamp(axis, 0, 1);
    Vec2 parentSize = Screen::Size();
    if (const GameObject* up = GetGameObject().GetParent())
        parentSize = PlaceObject(*up, Screen::Size()).rect.size;
    // For a parent 200 wide and anchors 0.25 and 0.75 the span is 100, so a size of 150 stores a
    // delta of 50.
    sizeDelta[a] = size - parentSize[a] * (anchorMax[a] - anchorMin[a]);
}

}  // namespace engine
