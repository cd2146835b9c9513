/*
 * Pairs each view kind with its name. The unnamed parameter only picks the overload for this enum;
 * its value is not read.
 */
#include "game/bowhold/cameras/CameraType.h"

namespace game::bowhold {

std::span<const engine::EnumName<CameraType>> EnumNames(CameraType) {
    static constexpr engine::EnumName<CameraType> names[] = {
        {"None", CameraType::None},
        {"Home", CameraType::Home},
        {"Preview", CameraType::Preview},
        {"Game", CameraType::Game},
        {"ArrowsCloud", CameraType::ArrowsCloud},
        {"End", CameraType::End},
    };
    return names;
}

}  // namespace game::bowhold
