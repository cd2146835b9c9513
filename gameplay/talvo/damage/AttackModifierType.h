#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/resources/FieldTypes.h"

namespace talvo::damage {

/// The tag set of an instant hit and the kind of each later tick.
enum class AttackModifierType : int32_t {
    Base = 0,
    /// Defined for data; nothing in the program produces it.
    Special = 1,
    Electric = 2,
    Freezing = 3,
    Burning = 4,
    /// Only ever a tag of an instant hit.
    Explosive = 5,
};

/// How a modifier's damage is spread over time, which picks its resolver.
enum class ModifierAffectType : int32_t {
    SingleTick = 0,
    Ticking = 1,
    Continuous = 2,
};

std::span<const engine::EnumName<AttackModifierType>> EnumNames(AttackModifierType);
std::span<const engine::EnumName<ModifierAffectType>> EnumNames(ModifierAffectType);

/// The value's name, or its number when it has none ("7").
std::string ToString(AttackModifierType type);
std::string ToString(ModifierAffectType type);

}  // namespace talvo::damage
