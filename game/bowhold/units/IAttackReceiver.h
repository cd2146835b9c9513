#pragma once

#include "engine/core/Event.h"

namespace talvo::damage {
class AttackReceiver;
}

namespace game::bowhold {

/// The part of a unit that takes hits and knows whether the unit lives.
class IAttackReceiver {
public:
    virtual ~IAttackReceiver() = default;
    /// The damage receiver of the unit; null when it has none.
    virtual talvo::damage::AttackReceiver* Receiver() const = 0;
    virtual bool IsAlive() const = 0;
    /// Fired once, when the unit dies.
    virtual engine::Event<>& OnDeath() = 0;
};

}  // namespace game::bowhold
