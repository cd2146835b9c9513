#pragma once

#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// Timing of the volley camera (asset "Settings/CamerasSettings").
struct CamerasSettings {
    /// Seconds between a volley's first stuck arrow and the return to the game view.
    /// Default 0.5, 0 to 5.
    float afterStuckDelay = 0.5f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("afterStuckDelay", &CamerasSettings::afterStuckDelay, engine::InRange{0, 5});
    }
};

}  // namespace game::bowhold
