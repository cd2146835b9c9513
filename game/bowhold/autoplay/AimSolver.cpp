/*
 * Works backwards from a target point to the joystick drag that places the shooting box over it.
 * Plan fixes the elevation first, since the strength depends on it, then turns the box fraction
 * into a strength and the strength into a drag distance. The results depend on the rig alone, and
 * its minimum angles must not exceed the maximum ones, as std::clamp requires.
 */
#include "game/bowhold/autoplay/AimSolver.h"

#include <algorithm>
#include <cmath>

namespace game::bowhold::autoplay {
namespace {

constexpr float kPi = 3.1415927f;

// The factor by which low angles shorten the reach: with a correction angle of 45, an angle of
// 11.25 gives sqrt(0.25) = 0.5, and 45 or more gives 1.
float Correction(float angle, float correctionAngle) {
    if (correctionAngle <= 0.0f)
        return 1.0f;
    return std::sqrt(std::clamp(angle, 0.0f, correctionAngle) / correctionAngle);
}

}  // namespace

float AimSolver::Elevation() const {
    float elevation = std::max(rig_.strengthCorrectionAngle, rig_.unitsMinShootAngle);
    elevation = std::min(elevation, rig_.unitsMaxShootAngle);
    return std::clamp(elevation, rig_.minAngle, rig_.maxAngle);
}

float AimSolver::UnitsShootAngle(float elevation) const {
    return std::clamp(elevation, rig_.unitsMinShootAngle, rig_.unitsMaxShootAngle);
}

float AimSolver::BoxFraction(const engine::Vec3& point) const {
    const engine::Vec3 line = rig_.farthestPoint - rig_.closestPoint;
    const float length = glm::length(line);
    // The box centre stays half a width away from both ends. On a 20 m line with a half width of
    // 2, travel is 16, and a point 10 m along gives (10 - 2) / 16 = 0.5.
    const float travel = length - 2.0f * rig_.boxHalfWidth;
    if (length <= 1e-5f || travel <= 1e-5f)
        return 0.0f;
    const float along = glm::dot(point - rig_.closestPoint, line / length);
    return std::clamp((along - rig_.boxHalfWidth) / travel, 0.0f, 1.0f);
}

engine::Vec3 AimSolver::BoxCentre(float fraction) const {
    const engine::Vec3 line = rig_.farthestPoint - rig_.closestPoint;
    const float length = glm::length(line);
    const engine::Vec3 u = length <= 1e-5f ? engine::Vec3(0.0f) : line / length;
    const engine::Vec3 nearEnd = rig_.closestPoint + u * rig_.boxHalfWidth;
    const engine::Vec3 farEnd = rig_.closestPoint + u * (length - rig_.boxHalfWidth);
    return nearEnd + (farEnd - nearEnd) * std::clamp(fraction, 0.0f, 1.0f);
}

float AimSolver::StrengthFor(float fraction, float elevation) const {
    const float correction = Correction(elevation, rig_.strengthCorrectionAngle);
    if (correction <= 0.0f)
        return 1.0f;
    // With a correction of 0.5, fraction 0.3 needs strength 0.6, while 0.7 would need 1.4 and is
    // cut to 1, so the box stops short.
    return std::clamp(fraction / correction, 0.0f, 1.0f);
}

// With radius 100, threshold 10 and factor 1, strength 0.5 gives x = 2/3 and a distance of 70. The
// radius must be at least the threshold plus 2 for the final clamp to be valid.
float AimSolver::DragDistance(float strength) const {
    // strength = 1 - cos(x π/2) with x = (distance - threshold) × k / (size - threshold).
    const float x = std::acos(1.0f - std::clamp(strength, 0.0f, 1.0f)) * 2.0f / kPi;
    const float span = rig_.joystickSize - rig_.joystickThreshold;
    const float distance = rig_.joystickThreshold + x * span / std::max(rig_.strength, 1e-3f);
    // Outside the dead zone even for no strength (by more than a whole pixel's rounding), or
    // the joystick would read no direction.
    return std::clamp(distance, rig_.joystickThreshold + 2.0f, rig_.joystickSize);
}

engine::Vec2 AimSolver::DragOffset(float elevation, float distance) {
    const float a = elevation * engine::kDeg2Rad;
    // Both parts are negative because the drag points opposite to the shot, like drawing a bow.
    return engine::Vec2(-std::cos(a), -std::sin(a)) * distance;
}

AimPlan AimSolver::Plan(const engine::Vec3& target) const {
    AimPlan plan;
    plan.elevation = Elevation();
    plan.strength = StrengthFor(BoxFraction(target), plan.elevation);
    plan.dragOffset = DragOffset(plan.elevation, DragDistance(plan.strength));
    return plan;
}

}  // namespace game::bowhold::autoplay
