#pragma once

#include "engine/core/Math.h"

namespace talvo::damage {
class AttackReceiver;
}

namespace game::bowhold {

struct AttackerSettings;
struct UnitAttack;

/// The part of a unit that goes to its target and strikes it.
class IAttacker {
public:
    virtual ~IAttacker() = default;
    virtual const game::bowhold::AttackerSettings& AttackSettings() const = 0;
    /// The attack the next strike uses.
    virtual const UnitAttack& CurrentAttack() const = 0;
    /// World point the attacker goes to now.
    virtual engine::Vec3 CurrentTargetPosition() const = 0;
    /// Game clock seconds of the last strike; the lowest float before the first.
    virtual float LastAttackTime() const = 0;
    /// Follows `target`'s transform until within the current attack's reach.
    virtual void UpdateAttackTarget(talvo::damage::AttackReceiver* target) = 0;
    /// Goes to `attackSpot` (world) facing `targetPosition` (world).
    virtual void UpdateAttackTarget(talvo::damage::AttackReceiver* target,
                                    const engine::Vec3& targetPosition,
                                    const engine::Vec3& attackSpot) = 0;
    /// Strikes `target`; a missing or inactive target is skipped.
    virtual void AttackTarget(talvo::damage::AttackReceiver* target) = 0;
};

}  // namespace game::bowhold
