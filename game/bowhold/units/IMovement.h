#pragma once

#include "engine/core/Math.h"

namespace game::bowhold {

/// Where a unit is and how fast it goes, for predicting where it will be.
class IMovement {
public:
    virtual ~IMovement() = default;
    /// World position, metres.
    virtual engine::Vec3 Position() const = 0;
    /// World forward direction, length 1.
    virtual engine::Vec3 ForwardDirection() const = 0;
    /// Metres per second over the last frame.
    virtual float CurrentMovementSpeed() const = 0;
};

}  // namespace game::bowhold
