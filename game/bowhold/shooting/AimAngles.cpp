/*
 * Computes an unsigned angle and gives it a sign from the cross product.
 */
#include "game/bowhold/shooting/AimAngles.h"

namespace game::bowhold::aim {

float SignedAngleDeg(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& axis) {
    const float unsignedAngle = engine::AngleDeg(from, to);
    // From +x to -y about +z the cross product is (0, 0, -1), giving -90.
    return glm::dot(glm::cross(from, to), axis) >= 0.0f ? unsignedAngle : -unsignedAngle;
}

}  // namespace game::bowhold::aim
