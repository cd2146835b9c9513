#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/camera/NoiseProfile.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/FieldTypes.h"

namespace game::bowhold {

enum class CameraShakeType : int32_t { Light = 0, Heavy = 1 };

std::span<const engine::EnumName<CameraShakeType>> EnumNames(CameraShakeType);

/// How hard and how fast a shaken camera wanders (a settings asset).
struct CameraNoise {
    /// Peak amplitude gain of the noise stage. Default 1.
    float amplitudeGain = 1.0f;
    /// Peak frequency gain of the noise stage. Default 1.
    float frequencyGain = 1.0f;
    engine::NoiseProfile shakeNoise;

    template <typename F>
    static void Describe(F& f) {
        f.Field("amplitudeGain", &CameraNoise::amplitudeGain, engine::AtLeast{0});
        f.Field("frequencyGain", &CameraNoise::frequencyGain, engine::AtLeast{0});
        f.Field("shakeNoise", &CameraNoise::shakeNoise);
    }
};

/// One kind of shake (a settings asset): the noise rises over the first half of
/// `transitionTime`, falls over the second, and the camera cannot shake again for `duration`.
struct CameraShake {
    CameraShakeType type = CameraShakeType::Light;
    /// Resource path of the `CameraNoise` asset; empty: the shake has no noise and only calms
    /// the camera. Default empty.
    std::string noise;
    /// Seconds. Default 0.5.
    float transitionTime = 0.5f;
    /// Seconds of rest after the shake. Default 0.
    float duration = 0.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("type", &CameraShake::type);
        f.Field("noise", &CameraShake::noise);
        f.Field("transitionTime", &CameraShake::transitionTime, engine::AtLeast{0});
        f.Field("duration", &CameraShake::duration, engine::AtLeast{0});
    }
};

}  // namespace game::bowhold
