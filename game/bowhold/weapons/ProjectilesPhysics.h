#pragma once

#include "engine/core/Math.h"

namespace game::bowhold {

/// Closed-form ballistics of arrows: a launch speed along a direction, then gravity only (arrow
/// bodies have no drag, so the physics flight matches). Angles are degrees of elevation; `g` is
/// the y of gravity (negative, m/s²), the current physics world's unless given.
class ProjectilesPhysics {
public:
    /// The y of the current physics world's gravity; -9.81 without a world.
    static float GravityY();

    /// Where a projectile launched from `shootPosition` along `shootDirection` (any length) at
    /// `startSpeed` is after `time` seconds. A vertical direction moves only vertically.
    static engine::Vec3 GetPosition(const engine::Vec3& shootPosition,
                                    const engine::Vec3& shootDirection, float startSpeed,
                                    float time, float g = GravityY());

    /// The launch speed at elevation `shootAngle` that passes through `targetPosition`. Not a
    /// number (or infinite) when the target lies on or above the launch line: use
    /// `GetCheckedStartSpeed` wherever the result becomes a velocity.
    static float GetStartSpeed(const engine::Vec3& shootPosition,
                               const engine::Vec3& targetPosition, float shootAngle,
                               float g = GravityY());

    /// `GetStartSpeed`, or `fallbackSpeed` (the settings' `maxStartSpeed`) when no finite speed
    /// reaches the target.
    static float GetCheckedStartSpeed(const engine::Vec3& shootPosition,
                                      const engine::Vec3& targetPosition, float shootAngle,
                                      float fallbackSpeed, float g = GravityY());

    /// Seconds the projectile of `GetStartSpeed` needs to reach the target; not a number when
    /// that speed is not.
    static float GetFlightTime(const engine::Vec3& shootPosition,
                               const engine::Vec3& targetPosition, float shootAngle,
                               float g = GravityY());

    /// Throws `std::invalid_argument` naming `what` when `direction` or `speed` is not finite: a
    /// launch built from them would put not-a-number positions into transforms and the physics
    /// world. Callers check before changing anything.
    static void CheckLaunch(const engine::Vec3& direction, float speed, const char* what);
};

}  // namespace game::bowhold
