/*
 * Builds the immutable-style steps of a drag gesture and measures rotation about a point.
 * `CreateInitialDrag` makes the first step, and each `UpdateDrag` derives the next from the one
 * before, carrying the start along and turning the old current position into the previous one.
 * Both rotation methods reduce to `SignedAngle` on vectors taken from the pivot.
 */
#include "framework/vexmoor/input/Drag.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexmoor::input {

namespace {

// Takes the size from the dot product and the sign from the cross product. For a = (1, 0) and b =
// (0, 1) the cosine is 0 and the cross product 1, giving +90; swapped, it gives -90. Opposite
// vectors have a zero cross product and give +180.
float SignedAngle(const engine::Vec2& a, const engine::Vec2& b) {
    const double lengths = std::sqrt(static_cast<double>(glm::dot(a, a))) *
                           std::sqrt(static_cast<double>(glm::dot(b, b)));
    // Avoids dividing by zero when a vector has no length.
    if (lengths < 1e-15)
        return 0.0f;
    // Rounding can push the quotient just past 1, where `acos` would return NaN.
    const double cosine = std::clamp(static_cast<double>(glm::dot(a, b)) / lengths, -1.0, 1.0);
    const float angle = static_cast<float>(std::acos(cosine)) * 57.29578f;
    return a.x * b.y - a.y * b.x >= 0.0f ? angle : -angle;
}

}  // namespace

std::string Vec2Text(const engine::Vec2& value) {
    // For huge coordinates `snprintf` cuts the text short instead of overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(value.x),
                  static_cast<double>(value.y));
    return text;
}

Drag::Drag(const engine::Vec2& currentPosition, const engine::Vec2& previousPosition,
           const engine::Vec2& startPosition)
    : StartPosition(startPosition),
      PreviousPosition(previousPosition),
      CurrentPosition(currentPosition),
      Delta(currentPosition - previousPosition) {}

Drag Drag::CreateInitialDrag(const engine::Vec2& startPosition,
                             const engine::Vec2& currentPosition) {
    return Drag(startPosition, startPosition, currentPosition);
}

Drag Drag::UpdateDrag(const Drag& drag, const engine::Vec2& currentPosition) {
    return Drag(currentPosition, drag.CurrentPosition, drag.StartPosition);
}

// Compares only the two end directions, so a full turn reads as 0 and the result stays within 180
// degrees either way.
float Drag::GetOverallRotation(const engine::Vec2& pointPosition) const {
    return SignedAngle(StartPosition - pointPosition, CurrentPosition - pointPosition);
}

float Drag::GetDeltaRotation(const engine::Vec2& pointPosition) const {
    return SignedAngle(PreviousPosition - pointPosition, CurrentPosition - pointPosition);
}

std::string Drag::ToString() const {
    return "(DragInfo) start position: " + Vec2Text(StartPosition) +
           ", previous position: " + Vec2Text(PreviousPosition) +
           ", current position: " + Vec2Text(CurrentPosition) + ", delta: " + Vec2Text(Delta) +
           ", overall delta: " + Vec2Text(OverallDelta());
}

}  // namespace vexmoor::input
