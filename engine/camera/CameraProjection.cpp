/*
 * Adapts the camera's own projection methods to a `Vec2` screen size, and builds view rays and a
 * visibility test on them.
 */
#include "engine/camera/CameraProjection.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

Vec3 WorldToScreenPoint(const Camera& camera, const Vec3& world, Vec2 screenSize) {
    return camera.WorldToScreenPoint(world, screenSize.x, screenSize.y);
}

Vec3 ScreenToWorldPoint(const Camera& camera, const Vec3& screen, Vec2 screenSize) {
    return camera.ScreenToWorldPoint(screen, screenSize.x, screenSize.y);
}

Ray ScreenPointToRay(const Camera& camera, Vec2 screen, Vec2 screenSize) {
    Vec3 origin = camera.GetTransform().Position();
    // A point at depth 1 is enough, since only its direction from the camera is kept.
    Vec3 far = camera.ScreenToWorldPoint(Vec3(screen, 1.0f), screenSize.x, screenSize.y);
    return Ray{origin, SafeNormalize(far - origin)};
}

bool IsOnScreen(const Camera& camera, const Vec3& world, Vec2 screenSize) {
    Vec3 p = WorldToScreenPoint(camera, world, screenSize);
    // Points on the rectangle's edges count as on screen; a depth of zero does not.
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= screenSize.x && p.y <= screenSize.y;
}

}  // namespace engine
