#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "gameplay/talvo/damage/AttackModifierType.h"

namespace talvo::damage {

/// What both hit records tell a target.
class IAttackInfo {
public:
    virtual ~IAttackInfo() = default;
    virtual int32_t DealtDamage() const = 0;
    /// A new list on every call.
    virtual std::vector<AttackModifierType> ModifierTypes() const = 0;
};

/// The instant part of an attack, applied in the call that receives it.
struct InitialAttack : IAttackInfo {
    /// Tags of the hit, copied from the attacker's setup.
    std::vector<AttackModifierType> Types;
    int32_t Damage = 0;
    /// Direction of the hit; not normalised, its length is the caller's (an arrow's velocity).
    engine::Vec3 Direction{0.0f};
    /// World position of the hit.
    engine::Vec3 Point{0.0f};

    int32_t DealtDamage() const override { return Damage; }
    std::vector<AttackModifierType> ModifierTypes() const override { return Types; }
};

/// One delayed hit or tick of a modifier.
struct PostAttack : IAttackInfo {
    PostAttack() = default;
    PostAttack(int32_t damage, AttackModifierType type) : Damage(damage), Type(type) {}

    int32_t Damage = 0;
    AttackModifierType Type = AttackModifierType::Base;

    int32_t DealtDamage() const override { return Damage; }
    std::vector<AttackModifierType> ModifierTypes() const override { return {Type}; }
};

}  // namespace talvo::damage
