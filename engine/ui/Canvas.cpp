/*
 * Keeps a list of enabled canvases per engine and works out how many pixels a canvas unit covers.
 * Enabling a canvas joins the list and disabling leaves it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

TrackedList<Canvas>& List() {
    return EngineLocal<TrackedList<Canvas>>();
}

}  // namespace

const std::vector<Canvas*>& Canvas::Enabled() {
    return List().Items();
}

// Objects dropped without callbacks (a world ending) still leave the list: `listing_` does.
Canvas::~Canvas() = default;

void Canvas::OnEnable() {
    listing_.Join(List());
}

void Canvas::OnDisable() {
    listing_.Leave();
}

std::span<const EnumName<CanvasScaleMode>> EnumNames(CanvasScaleMode) {
    // Static because the returned span points into it.
    static constexpr EnumName<CanvasScaleMode> names[] = {
        {"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize},
    };
    return names;
}

float Canvas::ScaleFactorFor(const Vec2& screen) const {
    // The logarithms below need positive ratios; with a zero or negative size the fixed factor
    // stands in.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 at
    // match 0.5 give 1 + (-1 - 1) × 0.5 = 0, so a factor of 1, where a plain average would give
    // 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::IsRootCanvas() const {
    for (const GameObject* up = GetGameObject().GetParent(); up; up = up->GetParent()) {
        if (up->GetComponent<Canvas>())
            return false;
    }
    return true;
}

}  // namespace engine
