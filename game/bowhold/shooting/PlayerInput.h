#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "framework/vexmoor/input/Joystick.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/targets/ShootSettings.h"

namespace game::bowhold {

/// The aiming joystick read as the player's aim (see `IPlayerInput`).
class PlayerInput : public IPlayerInput, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<IPlayerInput>;

    PlayerInput(std::shared_ptr<vexmoor::input::Joystick> joystick,
                std::shared_ptr<ShootSettings> shootSettings);

    /// Follows the joystick: its start and end, and every drag as a clamped direction.
    void Initialize() override;

    float Strength() const override;
    engine::Vec2 Direction() const override;
    void Enable() override;
    void Disable() override;

    /// The unit aiming direction for a joystick value (any length, zero included), with its
    /// elevation clamped to the settings' minAngle..maxAngle degrees.
    engine::Vec2 Clamp(engine::Vec2 value) const;

private:
    std::shared_ptr<vexmoor::input::Joystick> joystick_;
    std::shared_ptr<ShootSettings> shootSettings_;
    engine::Subscription onStart_;
    engine::Subscription onEnd_;
    engine::Subscription onDrag_;
};

}  // namespace game::bowhold
