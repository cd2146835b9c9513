#pragma once

#include <string>

#include "engine/core/Math.h"

namespace vexmoor::input {

/// "(x.xx, y.yy)", the text form of a screen position in log lines.
std::string Vec2Text(const engine::Vec2& value);

/// One step of a drag gesture; a new one is made for every drag event.
class Drag {
public:
    Drag(const engine::Vec2& currentPosition, const engine::Vec2& previousPosition,
         const engine::Vec2& startPosition);

    /// The first drag of a gesture: current and previous are the press point `startPosition`,
    /// start is `currentPosition`, the point where the threshold was crossed, so later drags
    /// (and the joystick and swipe measured from their start) begin there. Zero `Delta`.
    static Drag CreateInitialDrag(const engine::Vec2& startPosition,
                                  const engine::Vec2& currentPosition);
    /// The next drag: current `currentPosition`, previous `drag`'s current, the same start.
    static Drag UpdateDrag(const Drag& drag, const engine::Vec2& currentPosition);

    engine::Vec2 StartPosition;
    engine::Vec2 PreviousPosition;
    engine::Vec2 CurrentPosition;
    /// `CurrentPosition` - `PreviousPosition`, fixed at construction.
    engine::Vec2 Delta;
    /// `CurrentPosition` - `StartPosition`.
    engine::Vec2 OverallDelta() const { return CurrentPosition - StartPosition; }

    /// Signed degrees, counter-clockwise positive, from the start to the current position as
    /// seen from `pointPosition`; 0 when either lies on the point.
    float GetOverallRotation(const engine::Vec2& pointPosition) const;
    /// The same from the previous to the current position.
    float GetDeltaRotation(const engine::Vec2& pointPosition) const;

    std::string ToString() const;
};

}  // namespace vexmoor::input
