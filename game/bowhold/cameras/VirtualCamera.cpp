/*
 * Switches a view through its object's active flag and shakes it by changing the noise gains of
 * the rig camera. SetShake picks the noise and starts the Shake routine, which waits while tweens
 * from TweenGains move the gains up and down. The routine handle and the tweens' target let
 * StopNoise cancel both parts, so a new shake, a calm request or a switch of the view can cut in
 * at any time.
 */
#include "game/bowhold/cameras/VirtualCamera.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/bowhold/cameras/CameraShake.h"

namespace game::bowhold {
namespace {

// Returns at once while the two tweens run on, so the caller has to wait for them itself. The
// lambdas copy the handle because they outlive this call, and the owner set as target is what
// StopNoise kills them by.
void TweenGains(VirtualCamera& owner, engine::VirtualCamera& rig, float amplitude, float frequency,
                float duration) {
    engine::Handle<engine::VirtualCamera> camera(&rig);
    engine::Tweens::To([camera] { return camera->noise.amplitudeGain; },
                       [camera](float v) { camera->noise.amplitudeGain = v; }, amplitude, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(owner);
    engine::Tweens::To([camera] { return camera->noise.frequencyGain; },
                       [camera](float v) { camera->noise.frequencyGain = v; }, frequency, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(owner);
}

}  // namespace

bool VirtualCamera::IsActive() const {
    return GetGameObject().ActiveSelf();
}

void VirtualCamera::SetActive(bool isActive) {
    if (IsActive() == isActive)
        return;
    GetGameObject().SetActive(isActive);
    // StopNoise leaves the gains wherever the tweens had brought them; SetShake(nullptr) then sets
    // them to zero.
    if (noiseRoutine_.IsValid()) {
        StopNoise();
        SetShake(nullptr);
    }
}

void VirtualCamera::LookAt(engine::Transform* target) {
    if (engine::VirtualCamera* camera = Camera())
        camera->SetTargets(target);
}

void VirtualCamera::StopNoise() {
    // Both parts must end: the routine would otherwise start the falling tweens later, and tweens
    // already running would go on writing the gains without it.
    StopRoutine(noiseRoutine_);
    noiseRoutine_ = {};
    engine::Tweens::Kill(*this);
}

void VirtualCamera::SetShake(const CameraShake* shake) {
    engine::VirtualCamera* camera = Camera();
    engine::VirtualCamera::NoiseStage* stage = camera ? camera->Noise() : nullptr;
    if (stage == nullptr) {
        isShaking_ = false;
        return;
    }
    std::shared_ptr<CameraNoise> noise;
    if (shake != nullptr && !shake->noise.empty())
        noise = engine::Resources::LoadSettings<CameraNoise>(shake->noise);
    // A hidden camera cannot run the routine; it stays calm.
    if (noise == nullptr || !GetGameObject().ActiveInHierarchy()) {
        StopNoise();
        isShaking_ = false;
        stage->amplitudeGain = 0.0f;
        stage->frequencyGain = 0.0f;
        return;
    }
    StopNoise();
    // Rise and fall take half of transitionTime each, and duration is the calm rest after them.
    // With transitionTime 0.4 and duration 1 the gains rise for 0.2 s, fall for 0.2 s and rest for
    // 1 s, and IsShaking stays true for all 1.4 s.
    noiseRoutine_ = StartRoutine(Shake(this, shake->transitionTime * 0.5f, shake->duration, noise));
}

// The noise is passed as a shared pointer by value so that the coroutine keeps it alive across its
// waits. SetShake has already checked that the rig camera exists.
engine::Routine VirtualCamera::Shake(VirtualCamera* self, float half, float duration,
                                     std::shared_ptr<CameraNoise> noise) {
    engine::VirtualCamera& rig = *self->Camera();
    rig.noise.profile = noise->shakeNoise;
    self->isShaking_ = true;
    TweenGains(*self, rig, noise->amplitudeGain, noise->frequencyGain, half);
    co_await engine::WaitForSeconds{half};
    TweenGains(*self, rig, 0.0f, 0.0f, half);
    co_await engine::WaitForSeconds{half};
    co_await engine::WaitForSeconds{duration};
    self->isShaking_ = false;
}

}  // namespace game::bowhold
