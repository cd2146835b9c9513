#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The shape of a camera shake: how far each axis wanders at gain 1 and how fast. A settings
/// asset type ("Settings/..." JSON) as well as a field of `VirtualCamera::noise`.
struct NoiseProfile {
    /// Largest position offset per camera-local axis, metres. Default none.
    Vec3 positionAmplitude{0.0f};
    /// Largest rotation offset about the camera's x (pitch), y (yaw) and z (roll), degrees.
    /// Default (1, 1, 0).
    Vec3 rotationAmplitude{1.0f, 1.0f, 0.0f};
    /// Noise cycles per second at frequency gain 1. Default 1.
    float frequency = 1.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("positionAmplitude", &NoiseProfile::positionAmplitude);
        f.Field("rotationAmplitude", &NoiseProfile::rotationAmplitude);
        f.Field("frequency", &NoiseProfile::frequency);
    }
};

}  // namespace engine
