#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A pointer click on a UI element, screen pixels (origin bottom left).
struct PointerEventData {
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
};

/// Implemented by components that take clicks. A click (press and release over the same
/// handler) goes to the first enabled handler on the topmost raycast target or its parents.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
