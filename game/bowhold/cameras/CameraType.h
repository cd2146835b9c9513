#pragma once

#include <cstdint>
#include <span>

#include "engine/resources/FieldTypes.h"

namespace game::bowhold {

/// The kinds of view the game switches between; exactly one kind is live at a time.
enum class CameraType : int32_t {
    None = 0,
    Home = 1,
    Preview = 2,
    Game = 3,
    ArrowsCloud = 4,
    End = 5
};

std::span<const engine::EnumName<CameraType>> EnumNames(CameraType);

}  // namespace game::bowhold
