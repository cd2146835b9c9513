/*
 * Keeps one name table per enum and serves it in two ways: EnumNames hands out the whole table,
 * its argument serving only to choose the overload, and ToString searches it for a single value.
 * An enumerator without a row is printed as its number.
 */
#include "gameplay/talvo/damage/AttackModifierType.h"

#include <array>

namespace talvo::damage {

namespace {

// The size is written out: an extra row without raising it does not compile, and raising it
// without a row leaves a default-filled entry at the end.
constexpr std::array<engine::EnumName<AttackModifierType>, 6> kModifierTypes{{
    {"Base", AttackModifierType::Base},
    {"Special", AttackModifierType::Special},
    {"Electric", AttackModifierType::Electric},
    {"Freezing", AttackModifierType::Freezing},
    {"Burning", AttackModifierType::Burning},
    {"Explosive", AttackModifierType::Explosive},
}};

constexpr std::array<engine::EnumName<ModifierAffectType>, 3> kAffectTypes{{
    {"SingleTick", ModifierAffectType::SingleTick},
    {"Ticking", ModifierAffectType::Ticking},
    {"Continuous", ModifierAffectType::Continuous},
}};

template <typename E, size_t N>
std::string NameIn(const std::array<engine::EnumName<E>, N>& names, E value) {
    for (const auto& entry : names) {
        if (entry.value == value)
            return std::string(entry.name);
    }
    return std::to_string(static_cast<int32_t>(value));
}

}  // namespace

// The span views a constant with static storage, so it stays valid after the call.
std::span<const engine::EnumName<AttackModifierType>> EnumNames(AttackModifierType) {
    return kModifierTypes;
}

std::span<const engine::EnumName<ModifierAffectType>> EnumNames(ModifierAffectType) {
    return kAffectTypes;
}

std::string ToString(AttackModifierType type) {
    return NameIn(kModifierTypes, type);
}

std::string ToString(ModifierAffectType type) {
    return NameIn(kAffectTypes, type);
}

}  // namespace talvo::damage
