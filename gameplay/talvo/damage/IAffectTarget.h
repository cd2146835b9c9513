#pragma once

#include "engine/core/Event.h"
#include "gameplay/talvo/damage/AttackInfo.h"

namespace talvo::damage {

/// The consequences of damage on one scene object (a unit, a castle, an obstacle): implemented
/// by a component beside the object's `AttackReceiver`, which finds it when it awakes.
class IAffectTarget {
public:
    virtual ~IAffectTarget() = default;
    /// Fired with the target's alive state before its first frame and with false when it dies;
    /// the receiver beside it is active exactly while the last value was true.
    virtual engine::Event<bool>& OnAvailabilityChanged() = 0;
    virtual bool IsAffectable() const = 0;
    /// The instant part of an attack, in the call that receives it.
    virtual void InitialAffectWith(const InitialAttack& attack) = 0;
    /// One delayed hit or tick, in a later frame update.
    virtual void SingleAffectWith(const PostAttack& attack) = 0;
};

}  // namespace talvo::damage
