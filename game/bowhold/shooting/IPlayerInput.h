#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace game::bowhold {

/// The player's aim: the aiming joystick read as a clamped elevation and a strength.
class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;

    /// After `Enable()` / `Disable()` took effect.
    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;
    /// A drag of the aiming joystick began / ended (released, or cut off by `Disable()`).
    engine::Event<> OnStart;
    engine::Event<> OnEnd;
    /// Every joystick move: the clamped aiming direction (see `Direction`).
    engine::Event<engine::Vec2> OnDrag;

    /// 0 (inside the dead zone) to 1, eased; reflects the joystick's current position.
    virtual float Strength() const = 0;
    /// A unit vector (-cos a, -sin a) for the aimed elevation a, clamped to the settings'
    /// minAngle..maxAngle degrees: dragging down and left raises the aim.
    virtual engine::Vec2 Direction() const = 0;
    /// Callers pair each `Enable()` with an earlier `Disable()`; aiming starts enabled.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace game::bowhold
