#pragma once

#include <cstdint>
#include <span>

#include "engine/resources/FieldTypes.h"

namespace game::bowhold {

/// Which arrow template a volley uses.
enum class ArrowType : int32_t { Default = 0, Ice = 1, Fire = 2, Firework = 3 };

std::span<const engine::EnumName<ArrowType>> EnumNames(ArrowType);

}  // namespace game::bowhold
