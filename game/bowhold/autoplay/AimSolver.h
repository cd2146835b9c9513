#pragma once

#include "engine/core/Math.h"

namespace game::bowhold::autoplay {

/// What aiming is made of, as the bot reads it from the running game: the joystick, the shot
/// settings and the castle's shooting control.
struct AimRig {
    /// Joystick radius and dead zone, screen pixels.
    float joystickSize = 100.0f;
    float joystickThreshold = 10.0f;
    /// `ShootSettings.strength`, `minAngle`, `maxAngle` (degrees).
    float strength = 1.0f;
    float minAngle = 0.01f;
    float maxAngle = 89.9f;
    /// The shooting control's `strengthCorrectionAngle` and the archers' elevation range, degrees.
    float strengthCorrectionAngle = 45.0f;
    float unitsMinShootAngle = 10.0f;
    float unitsMaxShootAngle = 60.0f;
    /// The line the shooting box slides on, and the box's half width along it (metres).
    engine::Vec3 closestPoint{0.0f};
    engine::Vec3 farthestPoint{0.0f};
    float boxHalfWidth = 0.0f;
};

/// One shot: the elevation to drag at, the strength it needs and the drag that gives both.
struct AimPlan {
    /// Degrees above the horizon.
    float elevation = 0.0f;
    /// 0..1, as the player input reads it.
    float strength = 0.0f;
    /// Pointer offset from the joystick origin (the point where the drag began), pixels, y up.
    engine::Vec2 dragOffset{0.0f};
};

/// Inverts the aiming chain (drag → strength → box position) for a chosen target point.
class AimSolver {
public:
    explicit AimSolver(const AimRig& rig) : rig_(rig) {}

    /// The lowest elevation with full reach (no strength correction) that the archers shoot
    /// at unchanged and the aim clamp allows.
    float Elevation() const;
    /// The elevation the archers actually shoot at when the aim is `elevation`.
    float UnitsShootAngle(float elevation) const;
    /// Where along its line (0 = closest, 1 = farthest) the box centre lies over `point`.
    float BoxFraction(const engine::Vec3& point) const;
    /// The box centre for `fraction`, as the shooting control places it.
    engine::Vec3 BoxCentre(float fraction) const;
    /// The strength that moves the box to `fraction` at `elevation`; at most 1.
    float StrengthFor(float fraction, float elevation) const;
    /// The joystick distance that reads as `strength`: the inverse of the ease-in sine of
    /// the player input, within the joystick's radius.
    float DragDistance(float strength) const;
    /// A drag of `distance` pixels down and to the left that aims at `elevation`.
    static engine::Vec2 DragOffset(float elevation, float distance);

    /// The whole plan for a box centred over `target`.
    AimPlan Plan(const engine::Vec3& target) const;

private:
    AimRig rig_;
};

}  // namespace game::bowhold::autoplay
