#pragma once

#include <cstdint>
#include <type_traits>

#include "gameplay/talvo/damage/AttackInfo.h"
#include "gameplay/talvo/damage/AttackModifierType.h"
#include "gameplay/talvo/damage/Rounding.h"

namespace talvo::damage {

/// An after-effect of one hit, resolved over later frames by the resolver its `AffectType`
/// picks. Each intermediate base fixes the affect type, so a modifier's resolver always
/// finds the interface it expects.
class AttackModifier {
public:
    virtual ~AttackModifier() = default;
    virtual AttackModifierType Type() const = 0;
    virtual ModifierAffectType AffectType() const = 0;
};

/// One delayed hit, on the first frame update after the attack.
class SingleTickAttackModifier : public AttackModifier {
public:
    ModifierAffectType AffectType() const final { return ModifierAffectType::SingleTick; }
    virtual PostAttack GetTick() const = 0;
};

/// Ticks of damage at a frequency for a duration.
class TickingAttackModifier : public AttackModifier {
public:
    ModifierAffectType AffectType() const final { return ModifierAffectType::Ticking; }
    /// Seconds of game time.
    virtual float OverallDuration() const = 0;
    /// Ticks per second.
    virtual float TicksFrequency() const = 0;
    virtual PostAttack GetTick() const = 0;
};

/// Damage every frame for a duration.
class ContinuousAttackModifier : public AttackModifier {
public:
    ModifierAffectType AffectType() const final { return ModifierAffectType::Continuous; }
    /// Seconds of game time.
    virtual float OverallDuration() const = 0;
    /// The damage of one frame of `lastTickDeltaTime` seconds.
    virtual PostAttack GetTick(float lastTickDeltaTime) const = 0;
};

class BaseAttack final : public SingleTickAttackModifier {
public:
    explicit BaseAttack(int32_t instantDamage) : instantDamage_(instantDamage) {}
    AttackModifierType Type() const override { return AttackModifierType::Base; }
    PostAttack GetTick() const override { return {instantDamage_, Type()}; }
    int32_t InstantDamage() const { return instantDamage_; }

private:
    int32_t instantDamage_;
};

/// A ticking modifier of kind `Kind` whose tick deals `TickDamage` (rounded up when a float).
template <AttackModifierType Kind, typename Damage>
class TickingAttack : public TickingAttackModifier {
public:
    TickingAttack(Damage tickDamage, float duration, float ticksFrequency)
        : overallDuration_(duration), ticksFrequency_(ticksFrequency), tickDamage_(tickDamage) {}

    AttackModifierType Type() const override { return Kind; }
    float OverallDuration() const override { return overallDuration_; }
    float TicksFrequency() const override { return ticksFrequency_; }
    Damage TickDamage() const { return tickDamage_; }
    PostAttack GetTick() const override {
        if constexpr (std::is_same_v<Damage, float>)
            return {CeilToInt(tickDamage_), Kind};
        else
            return {tickDamage_, Kind};
    }

private:
    float overallDuration_;
    float ticksFrequency_;
    Damage tickDamage_;
};

class BurningAttack final : public TickingAttack<AttackModifierType::Burning, int32_t> {
public:
    using TickingAttack::TickingAttack;
};

class ElectricAttack final : public TickingAttack<AttackModifierType::Electric, float> {
public:
    using TickingAttack::TickingAttack;
};

class FreezingAttack final : public TickingAttack<AttackModifierType::Freezing, int32_t> {
public:
    using TickingAttack::TickingAttack;
};

}  // namespace talvo::damage
