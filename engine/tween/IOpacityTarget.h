#pragma once

namespace engine {

/// Something with an opacity (0 transparent to 1 opaque) that `Tweens::Fade` can animate, such
/// as an opacity group or an image. An implementer that is also an `Object` (a component) is
/// tracked by handle: its fades end when it is destroyed.
class IOpacityTarget {
public:
    virtual ~IOpacityTarget() = default;
    virtual float GetOpacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;
};

}  // namespace engine
