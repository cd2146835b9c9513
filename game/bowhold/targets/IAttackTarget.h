#pragma once

#include "engine/core/Math.h"
#include "game/bowhold/targets/TargetOwner.h"

namespace talvo::damage {
class AttackReceiver;
}

namespace game::bowhold {

/// Something attackers can pick as their target: a unit, the castle wall, an obstacle.
class IAttackTarget {
public:
    virtual ~IAttackTarget() = default;
    /// The receiver that takes this target's hits; null when it has none (any more).
    virtual talvo::damage::AttackReceiver* AttackReceiver() const = 0;
    /// The one side this target belongs to.
    virtual game::bowhold::TargetOwner TargetOwner() const = 0;
    /// World position, metres.
    virtual engine::Vec3 Position() const = 0;
};

}  // namespace game::bowhold
