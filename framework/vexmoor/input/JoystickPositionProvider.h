#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vexmoor::input {

/// Where a joystick view draws its origin, in place of the point where the drag started.
class JoystickPositionProvider : public engine::Component {
public:
    /// True when the origin moves while a drag lasts, so the view places itself every frame.
    virtual bool RequiresUpdating() const = 0;
    /// Screen pixels, origin at the bottom left.
    virtual engine::Vec2 GetOriginPosition() = 0;
};

}  // namespace vexmoor::input
