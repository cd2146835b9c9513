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

/// Implemented by components that show where the pointer is and whether it is pressed on
/// them. The first enabled handler on the topmost raycast target or its parents is the one
/// under the pointer: it hears enter and exit as that changes, down when a press starts on it
/// and up when that press ends, wherever the pointer is then.
class IPointerStateHandler {
public:
    virtual ~IPointerStateHandler() = default;
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerExit() = 0;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
};

}  // namespace engine
