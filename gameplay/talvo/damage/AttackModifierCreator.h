#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"
#include "gameplay/talvo/damage/AttackModifier.h"

namespace talvo::damage {

/// A settings asset that makes a fresh modifier for every attack built from a setup.
class AttackModifierCreator {
public:
    virtual ~AttackModifierCreator() = default;
    virtual std::unique_ptr<AttackModifier> CreateModifier() const = 0;
};

/// The value is above zero (a tick frequency: its inverse is the tick delay).
struct AboveZero {
    std::optional<std::string> operator()(float value) const;
};

/// A creator of ticking modifiers of class `Modifier`.
template <typename Modifier>
class TickingModifierCreator : public AttackModifierCreator {
public:
    /// Seconds.
    float affectDuration;
    int32_t tickDamage;
    /// Ticks per second.
    float tickFrequency;

    std::unique_ptr<AttackModifier> CreateModifier() const override {
        using Damage = decltype(std::declval<Modifier>().TickDamage());
        return std::make_unique<Modifier>(static_cast<Damage>(tickDamage), affectDuration,
                                          tickFrequency);
    }

    template <typename F>
    static void Describe(F& f) {
        f.Field("affectDuration", &TickingModifierCreator::affectDuration, engine::NonNegative{});
        f.Field("tickDamage", &TickingModifierCreator::tickDamage, engine::NonNegative{});
        f.Field("tickFrequency", &TickingModifierCreator::tickFrequency, AboveZero{});
    }

protected:
    TickingModifierCreator(float duration, int32_t damage, float frequency)
        : affectDuration(duration), tickDamage(damage), tickFrequency(frequency) {}
};

/// Defaults: 5 s, 5 damage, 1 tick per second.
class BurningModifierCreator final : public TickingModifierCreator<BurningAttack> {
public:
    BurningModifierCreator() : TickingModifierCreator(5.0f, 5, 1.0f) {}
};

/// Defaults: 2 s, 1 damage, 3 ticks per second.
class ElectricModifierCreator final : public TickingModifierCreator<ElectricAttack> {
public:
    ElectricModifierCreator() : TickingModifierCreator(2.0f, 1, 3.0f) {}
};

/// Defaults: 5 s, 5 damage, 1 tick per second.
class FreezingModifierCreator final : public TickingModifierCreator<FreezingAttack> {
public:
    FreezingModifierCreator() : TickingModifierCreator(5.0f, 5, 1.0f) {}
};

/// Reads one creator of a setup's `attackModifiers`: an object naming its "class" beside the
/// creator's fields, or the resource path of an asset holding such an object. The creator is
/// read once per document and shared by every instance of it. A class that names no creator is
/// a `TypeMappingException`, any other fault a `ResourceError`; both name the field.
void Read(const engine::detail::JsonView& v, std::shared_ptr<const AttackModifierCreator>& out);

}  // namespace talvo::damage
