#pragma once

#include <span>

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Fields.h"

namespace engine {

class VirtualCamera;

/// How the brain moves from one virtual camera to the next.
enum class BlendStyle { Cut, Linear, EaseInOut };

std::span<const EnumName<BlendStyle>> EnumNames(BlendStyle);

struct CameraBlend {
    /// Default ease in-out (in-out quadratic on the blend's progress).
    BlendStyle style = BlendStyle::EaseInOut;
    /// Seconds. Default 2.
    float time = 2.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("style", &CameraBlend::style);
        f.Field("time", &CameraBlend::time);
    }
};

/// Drives its object's transform and `Camera` (when it has one) from the live virtual camera
/// of highest priority, in LateUpdate (after every Update moved the targets). When another
/// virtual camera takes over, the output blends from where the camera was at that moment to
/// the new camera's live state over `defaultBlend`; the frame of the change shows the start of
/// the blend, and the blend ends `defaultBlend.time` seconds later. The first camera ever
/// picked is cut to. With no live virtual camera the camera stays where it is.
class CameraBrain : public Component {
public:
    CameraBlend defaultBlend;
    /// Blends on real time. Default false (game time).
    bool ignoreTimeScale = false;

    /// The virtual camera shown (or blended to), or null.
    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    /// Linear progress of the running blend, 0..1; 1 when not blending.
    float BlendProgress() const;
    /// The next change of camera cuts instead of blending.
    void CutNext() { cutNext_ = true; }
    /// Ends a running blend at once.
    void FinishBlend() { blending_ = false; }
    /// The state written at the last LateUpdate.
    const CameraState& Output() const { return output_; }

    /// (new camera, previous camera or null), when the brain switches.
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    void Awake() override;
    void LateUpdate() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("defaultBlend", &CameraBrain::defaultBlend);
        f.Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
    }

private:
    static VirtualCamera* PickLive();
    void AdvanceBlend(float dt);
    void SwitchTo(VirtualCamera* next);
    float BlendWeight() const;
    void Apply(const CameraState& state);

    Handle<VirtualCamera> active_;
    bool hadCamera_ = false;
    bool cutNext_ = false;
    bool blending_ = false;
    /// Seconds, summed in double so that n frames of dt reach n × dt.
    double blendElapsed_ = 0.0;
    float blendTime_ = 0.0f;
    BlendStyle blendStyle_ = BlendStyle::EaseInOut;
    CameraState from_;
    CameraState output_;
};

}  // namespace engine
