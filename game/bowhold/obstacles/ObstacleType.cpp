/*
 * Pairs each obstacle type with its text name.
 */
#include "game/bowhold/obstacles/ObstacleType.h"

namespace game::bowhold {

std::span<const engine::EnumName<ObstacleType>> EnumNames(ObstacleType) {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr engine::EnumName<ObstacleType> names[] = {
        {"None", ObstacleType::None},
        {"Barricade", ObstacleType::Barricade},
        {"Mine", ObstacleType::Mine},
    };
    return names;
}

}  // namespace game::bowhold
