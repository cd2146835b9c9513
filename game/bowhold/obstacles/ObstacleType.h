#pragma once

#include <cstdint>
#include <span>

#include "engine/resources/FieldTypes.h"

namespace game::bowhold {

/// What an obstacle booster places in front of the castle.
enum class ObstacleType : int32_t { None = 0, Barricade = 1, Mine = 2 };

std::span<const engine::EnumName<ObstacleType>> EnumNames(ObstacleType);

}  // namespace game::bowhold
