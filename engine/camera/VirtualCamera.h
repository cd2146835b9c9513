#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/camera/NoiseProfile.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

/// A camera definition that the `CameraBrain` on the main camera realises: where to stand
/// (`follow` + `followOffset`, else its own position), what to aim at (`lookAt`, else its own
/// rotation), the lens and an optional shake. Live while enabled on an active object; the brain
/// shows the live one of highest `priority` (the most recently enabled among equals). A target
/// that carries a `TargetGroup` stands for the group's weighted centre.
class VirtualCamera : public Component {
public:
    struct Lens {
        /// Vertical, degrees. Default 60.
        float fieldOfView = 60.0f;

        template <typename F>
        static void Describe(F& f) {
            f.Field("fieldOfView", &Lens::fieldOfView);
        }
    };

    /// Perlin shake on game time: offsets of `profile`'s amplitudes × `amplitudeGain`, at
    /// `profile.frequency` × `frequencyGain`.
    struct NoiseStage {
        /// Without it the camera has no noise stage (`Noise()` is null). Default false.
        bool enabled = false;
        NoiseProfile profile;
        /// Default 1.
        float amplitudeGain = 1.0f;
        /// Default 1.
        float frequencyGain = 1.0f;

        template <typename F>
        static void Describe(F& f) {
            f.Field("enabled", &NoiseStage::enabled);
            f.Field("profile", &NoiseStage::profile);
            f.Field("amplitudeGain", &NoiseStage::amplitudeGain);
            f.Field("frequencyGain", &NoiseStage::frequencyGain);
        }
    };

    /// Default 10.
    int priority = 10;
    Handle<Transform> lookAt;
    Handle<Transform> follow;
    /// World-space offset from the follow target, metres. Default (0, 0, -10): behind it.
    Vec3 followOffset{0.0f, 0.0f, -10.0f};
    /// World-space offset from the look-at target to the point aimed at, metres, so the target
    /// can stand off the screen's centre. Default 0.
    Vec3 lookAtOffset{0.0f};
    Lens lens;
    NoiseStage noise;
    /// With a look-at target group: back off along the view so the group's sphere fills
    /// `groupFramingSize` of the screen height. Default false.
    bool frameTargetGroup = false;
    /// Share of the screen height, 0..1. Default 0.8.
    float groupFramingSize = 0.8f;

    ~VirtualCamera() override;

    /// Sets the look-at and the follow target (null clears).
    void SetTargets(Transform* target);
    /// The noise stage, or null when the camera has none.
    NoiseStage* Noise() { return noise.enabled ? &noise : nullptr; }
    /// Enabled on an active object.
    bool IsLive() const { return IsActiveAndEnabled(); }
    /// Grows each time the camera goes live; decides between live cameras of equal priority.
    uint64_t ActivationOrder() const { return activation_; }
    /// Makes it the most recently activated of its priority.
    void Prioritize();

    /// Where the camera would be now, shake included. Moves the camera's own transform to the
    /// pose it computes (without shake), as targets move.
    CameraState Evaluate();
    /// Shake offset at the current noise time: position (camera-local, metres) and rotation
    /// (euler degrees); zero without a noise stage.
    void NoiseOffsets(Vec3& position, Vec3& rotationDeg) const;
    /// Seconds of noise time, advanced by game time × `frequencyGain`.
    double NoiseTime() const { return noiseTime_; }

    /// The cameras live now, in the order they went live.
    static const std::vector<VirtualCamera*>& LiveCameras();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("priority", &VirtualCamera::priority);
        f.Field("lookAt", &VirtualCamera::lookAt);
        f.Field("follow", &VirtualCamera::follow);
        f.Field("followOffset", &VirtualCamera::followOffset);
        f.Field("lookAtOffset", &VirtualCamera::lookAtOffset);
        f.Field("lens", &VirtualCamera::lens);
        f.Field("noise", &VirtualCamera::noise);
        f.Field("frameTargetGroup", &VirtualCamera::frameTargetGroup);
        f.Field("groupFramingSize", &VirtualCamera::groupFramingSize);
    }

private:
    Vec3 FramedPosition(const Vec3& position, const Quat& rotation) const;

    uint64_t activation_ = 0;
    double noiseTime_ = 0.0;
};

}  // namespace engine
