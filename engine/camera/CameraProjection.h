#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

/// A half-line from `origin` along `direction` (unit length).
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Screen coordinates are pixels with (0, 0) at the bottom left of a `screenSize` screen; a
/// screen point's z is the distance in front of the camera (negative behind it).
Vec3 WorldToScreenPoint(const Camera& camera, const Vec3& world, Vec2 screenSize);
Vec3 ScreenToWorldPoint(const Camera& camera, const Vec3& screen, Vec2 screenSize);
/// The ray from the camera through the pixel `screen`.
Ray ScreenPointToRay(const Camera& camera, Vec2 screen, Vec2 screenSize);
/// In front of the camera and inside the screen rectangle.
bool IsOnScreen(const Camera& camera, const Vec3& world, Vec2 screenSize);

}  // namespace engine
