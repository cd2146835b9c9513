#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Degrees per radian.
inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = 1.0f / kRad2Deg;

/// Axes: +x right, +y up, +z forward; rotations turn local +z onto `Forward`.
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Length 1e-5 or less normalises to zero.
Vec3 SafeNormalize(const Vec3& v);
/// Angle in degrees; 0 when the product of the lengths is below 1e-15.
float AngleDeg(const Vec3& a, const Vec3& b);
/// Equal when the squared distance is below 9.9999994e-11.
bool ApproxEqual(const Vec3& a, const Vec3& b);

/// A rotation turning +z onto `forward` with +y as close to `up` as possible. A zero forward
/// gives the identity; a forward parallel to `up` picks another up.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Euler angles in degrees applied in z, x, y order (roll, then pitch, then yaw).
Quat EulerDeg(const Vec3& degrees);
Vec3 ToEulerDeg(const Quat& q);

}  // namespace engine
