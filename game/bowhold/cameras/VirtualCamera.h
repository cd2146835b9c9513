#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/bowhold/cameras/CameraType.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace game::bowhold {

struct CameraShake;
struct CameraNoise;

/// One of the game's views: the rig camera on the same object, tagged with its kind. The
/// object's active flag is the view's switch; the camera brain shows the live one.
class VirtualCamera : public engine::Component {
public:
    CameraType type = CameraType::None;
    engine::Handle<engine::VirtualCamera> rigCamera;

    bool IsActive() const;
    bool IsShaking() const { return isShaking_; }
    /// The rig camera, or null when it is missing or gone.
    engine::VirtualCamera* Camera() const { return rigCamera.Get(); }
    CameraType GetCameraType() const { return type; }

    /// Shows or hides the view; a running shake ends with it. Nothing when already so.
    void SetActive(bool isActive);
    /// Looks at and follows `target` (null clears both).
    void LookAt(engine::Transform* target);
    void ResetLook() { LookAt(nullptr); }
    /// Starts `shake` (rise, fall, rest) on the rig camera's noise stage; null, or a shake
    /// without noise, calms the camera at once. A camera without a noise stage never shakes.
    void SetShake(const CameraShake* shake);

    template <typename F>
    static void Describe(F& f) {
        f.Field("type", &VirtualCamera::type);
        f.Field("rigCamera", &VirtualCamera::rigCamera);
    }

private:
    static engine::Routine Shake(VirtualCamera* self, float half, float duration,
                                 std::shared_ptr<CameraNoise> noise);
    void StopNoise();

    bool isShaking_ = false;
    engine::RoutineHandle noiseRoutine_;
};

}  // namespace game::bowhold
