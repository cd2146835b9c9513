/*
 * Pairs each arrow type with its text name; the table is static because the returned span only
 * points at it.
 */
#include "game/bowhold/weapons/ArrowType.h"

namespace game::bowhold {

std::span<const engine::EnumName<ArrowType>> EnumNames(ArrowType) {
    static constexpr engine::EnumName<ArrowType> names[] = {
        {"Default", ArrowType::Default},
        {"Ice", ArrowType::Ice},
        {"Fire", ArrowType::Fire},
        {"Firework", ArrowType::Firework},
    };
    return names;
}

}  // namespace game::bowhold
