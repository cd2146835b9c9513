/*
 * Computes arrow flight under constant gravity, without stepping the physics. GetStartSpeed solves
 * for the speed that joins two points at a given elevation, and GetCheckedStartSpeed and
 * GetFlightTime build on it. GetPosition goes the other way, from a known speed to the point
 * reached at a time. No state is kept: gravity comes in as an argument, read from the current
 * world by default.
 */
#include "game/bowhold/weapons/ProjectilesPhysics.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/Physics.h"

namespace game::bowhold {

namespace {

constexpr float kDeg2Rad = 0.017453292f;

float HorizontalDistance(const engine::Vec3& from, const engine::Vec3& to) {
    float dx = to.x - from.x;
    float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

float ProjectilesPhysics::GravityY() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    return world != nullptr ? world->Gravity().y : -9.81f;
}

engine::Vec3 ProjectilesPhysics::GetPosition(const engine::Vec3& shootPosition,
                                             const engine::Vec3& shootDirection, float startSpeed,
                                             float time, float g) {
    // Only the heading in the x-z plane; its length is dropped so that the horizontal share of the
    // speed alone sets the distance.
    engine::Vec3 across =
        engine::SafeNormalize(engine::Vec3(shootDirection.x, 0.0f, shootDirection.z));
    // Measured from the vertical: sin is the horizontal share of the speed, cos the vertical.
    float theta = engine::AngleDeg(shootDirection, engine::kUp) * kDeg2Rad;
    float horizontal = std::sin(theta) * startSpeed * time;
    // With g = -9.81, a 45 degree launch at 10 m/s is after one second 7.07 m along and 7.07 -
    // 4.905 = 2.17 m up.
    float vertical = std::cos(theta) * startSpeed * time + g * time * time * 0.5f;
    return shootPosition + across * horizontal + engine::kUp * vertical;
}

float ProjectilesPhysics::GetStartSpeed(const engine::Vec3& shootPosition,
                                        const engine::Vec3& targetPosition, float shootAngle,
                                        float g) {
    float alpha = shootAngle * kDeg2Rad;
    float x = HorizontalDistance(shootPosition, targetPosition);
    float dy = targetPosition.y - shootPosition.y;
    float cosine = std::cos(alpha);
    // Solves dy = x tan(a) + g x² / (2 v² cos²(a)) for v. As g is negative, the last divisor must
    // be negative too, so the target has to lie below the launch line. For x = 10, dy = 0, 45
    // degrees and g = -9.81 this is sqrt(-981 / 1 / -10), about 9.9 m/s.
    return std::sqrt(x * (x * g) / (2.0f * cosine * cosine) / (dy - x * std::tan(alpha)));
}

float ProjectilesPhysics::GetCheckedStartSpeed(const engine::Vec3& shootPosition,
                                               const engine::Vec3& targetPosition, float shootAngle,
                                               float fallbackSpeed, float g) {
    float speed = GetStartSpeed(shootPosition, targetPosition, shootAngle, g);
    // Covers both failures: infinity on the launch line, where the divisor is zero, and
    // not-a-number above it.
    return std::isfinite(speed) ? speed : fallbackSpeed;
}

float ProjectilesPhysics::GetFlightTime(const engine::Vec3& shootPosition,
                                        const engine::Vec3& targetPosition, float shootAngle,
                                        float g) {
    float x = HorizontalDistance(shootPosition, targetPosition);
    // The horizontal speed is constant, so distance over that speed is the time: 10 / (0.707 *
    // 9.9) is about 1.43 s.
    return x / (std::cos(shootAngle * kDeg2Rad) *
                GetStartSpeed(shootPosition, targetPosition, shootAngle, g));
}

void ProjectilesPhysics::CheckLaunch(const engine::Vec3& direction, float speed, const char* what) {
    if (std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z) &&
        std::isfinite(speed))
        return;
    throw std::invalid_argument(std::string(what) + " got direction (" +
                                std::to_string(direction.x) + ", " + std::to_string(direction.y) +
                                ", " + std::to_string(direction.z) + ") and speed " +
                                std::to_string(speed) +
                                ", which are not all finite numbers; nothing was changed. Use "
                                "GetCheckedStartSpeed for speeds that may not reach.");
}

}  // namespace game::bowhold
