#pragma once

#include <cstdint>

#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// Look of the aiming preview (asset "Settings/TrajectorySettings").
struct TrajectorySettings {
    /// Dots in one preview. Default 35, 1 to 150.
    int32_t numberOfPoints = 35;
    /// Spacing of the first two dots, metres; later ones spread or bunch with the speed.
    /// Default 1, 0 to 3.
    float distanceBetweenPoints = 1.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("numberOfPoints", &TrajectorySettings::numberOfPoints, engine::InRange{1, 150});
        f.Field("distanceBetweenPoints", &TrajectorySettings::distanceBetweenPoints,
                engine::InRange{0, 3});
    }
};

}  // namespace game::bowhold
