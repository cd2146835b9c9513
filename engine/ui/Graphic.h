#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/IOpacityTarget.h"

namespace engine {

/// A drawn UI element: a colour and whether it catches the pointer. Its opacity for
/// `Tweens::Fade` is the colour's alpha.
class Graphic : public Component, public IOpacityTarget {
public:
    /// RGBA 0-1, multiplied into what is drawn. Default opaque white.
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Takes pointer raycasts (blocks what is below it). Default true.
    bool raycastTarget = true;

    const Vec4& GetColor() const { return color; }
    void SetColor(const Vec4& value) { color = value; }
    /// Keeps the colour and replaces its alpha.
    void SetAlpha(float alpha) { color.a = alpha; }
    float GetOpacity() const override { return color.a; }
    void SetOpacity(float opacity) override { color.a = opacity; }
};

}  // namespace engine
