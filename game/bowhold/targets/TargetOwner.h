#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/resources/FieldTypes.h"

namespace game::bowhold {

/// The side a target belongs to (exactly one), or as a mask the sides an attacker attacks.
enum class TargetOwner : int32_t { None = 0, Player = 1, Bot = 2, Neutral = 4, All = 7 };

/// Every member in value order: the order of the targets registry's lists.
inline constexpr std::array<TargetOwner, 5> kTargetOwners{TargetOwner::None, TargetOwner::Player,
                                                          TargetOwner::Bot, TargetOwner::Neutral,
                                                          TargetOwner::All};

constexpr TargetOwner operator|(TargetOwner a, TargetOwner b) {
    return static_cast<TargetOwner>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr TargetOwner operator&(TargetOwner a, TargetOwner b) {
    return static_cast<TargetOwner>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
/// True when `mask` shares a side with `owner`.
constexpr bool Overlaps(TargetOwner mask, TargetOwner owner) {
    return (mask & owner) != TargetOwner::None;
}

std::span<const engine::EnumName<TargetOwner>> EnumNames(TargetOwner);

}  // namespace game::bowhold
