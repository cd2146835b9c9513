/*
 * Vector and rotation helpers over glm, in which near-zero vectors get a defined result instead of
 * a division by zero.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Vec3 SafeNormalize(const Vec3& v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0.0f);
}

float AngleDeg(const Vec3& a, const Vec3& b) {
    float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    float cosine = glm::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

bool ApproxEqual(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return glm::dot(d, d) < 9.9999994e-11f;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 z = SafeNormalize(forward);
    if (z == Vec3(0.0f))
        return Quat(1, 0, 0, 0);
    Vec3 x = glm::cross(up, z);
    // The cross product vanishes when up is parallel to forward. kUp replaces it, or kRight when
    // forward is within about 8 degrees of vertical.
    if (glm::dot(x, x) < 1e-12f)
        x = glm::cross(std::abs(z.y) < 0.99f ? kUp : kRight, z);
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

Quat EulerDeg(const Vec3& degrees) {
    Vec3 r = degrees * kDeg2Rad;
    Quat qx = glm::angleAxis(r.x, kRight);
    Quat qy = glm::angleAxis(r.y, kUp);
    Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

Vec3 ToEulerDeg(const Quat& q) {
    // Inverse of qy * qx * qz: read the rotation matrix elements.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis, so yaw takes
    // both: at +90, yaw 50 with roll 20 reads back as yaw 30, roll 0.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vec3 deg = Vec3(x, y, z) * kRad2Deg;
    for (int i = 0; i < 3; ++i) {
        // Results are not negative: a pitch of -30 reads as 330.
        if (deg[i] < 0.0f)
            deg[i] += 360.0f;
    }
    return deg;
}

}  // namespace engine
