/*
 * Keeps a list of the enabled virtual cameras and computes the pose each one asks for. Enabling
 * adds a camera to the list with a fresh activation number, and disabling or destroying it takes
 * it out. `Evaluate` settles position, then aim, then group framing, and adds shake only to the
 * state it returns, using the noise time that `Update` advances.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/GradientNoise.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<VirtualCamera*>& Live() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

uint64_t NextActivation() {
    static uint64_t counter = 0;
    return ++counter;
}

// A group in which no member takes part counts as a plain transform.
Vec3 TargetPoint(const Transform& target) {
    if (auto* group = target.GetComponent<TargetGroup>(); group != nullptr && !group->IsEmpty())
        return group->Center();
    return target.Position();
}

// Uses three consecutive channels, one per axis; position takes 0 to 2 and rotation 3 to 5, so no
// two axes share a signal.
Vec3 NoiseVector(const Vec3& amplitude, float x, uint32_t firstChannel) {
    return Vec3(amplitude.x * GradientNoise(x, firstChannel),
                amplitude.y * GradientNoise(x, firstChannel + 1),
                amplitude.z * GradientNoise(x, firstChannel + 2));
}
}  // namespace

// The list holds raw pointers, so a camera deleted while still listed must leave it here; erasing
// an absent one does nothing.
VirtualCamera::~VirtualCamera() {
    std::erase(Live(), this);
}

void VirtualCamera::SetTargets(Transform* target) {
    lookAt = Handle<Transform>(target);
    follow = Handle<Transform>(target);
}

void VirtualCamera::Prioritize() {
    activation_ = NextActivation();
}

void VirtualCamera::OnEnable() {
    Prioritize();
    Live().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Live(), this);
}

const std::vector<VirtualCamera*>& VirtualCamera::LiveCameras() {
    return Live();
}

void VirtualCamera::Update() {
    // The gain scales each step, not the total, so changing it alters the speed without a jump in
    // the shake.
    if (noise.enabled)
        noiseTime_ += Engine::Get().GetTime().deltaTime * noise.frequencyGain;
}

CameraState VirtualCamera::Evaluate() {
    Transform& own = GetTransform();
    Vec3 position = follow ? TargetPoint(*follow) + followOffset : own.Position();
    Quat rotation = own.Rotation();
    if (lookAt) {
        Vec3 aim = TargetPoint(*lookAt) + lookAtOffset - position;
        // With the aim point at the camera itself there is no direction to look in, so the current
        // rotation stays.
        if (glm::length(aim) > 1e-5f)
            rotation = LookRotation(aim);
    }
    position = FramedPosition(position, rotation);
    // Stored without shake: a camera with no follow target starts from this position next time and
    // would otherwise drift.
    own.SetPositionAndRotation(position, rotation);
    Vec3 shake(0.0f);
    Vec3 turn(0.0f);
    NoiseOffsets(shake, turn);
    return CameraState{position + rotation * shake, rotation * EulerDeg(turn), lens.fieldOfView};
}

Vec3 VirtualCamera::FramedPosition(const Vec3& position, const Quat& rotation) const {
    if (!frameTargetGroup || !lookAt)
        return position;
    auto* group = lookAt->GetComponent<TargetGroup>();
    if (group == nullptr || group->IsEmpty())
        return position;
    // The lower limit keeps the division below finite. For radius 2, size 0.8 and a 60 degree
    // lens, the distance is 2 / (0.8 × 0.577), about 4.33 m.
    float size = std::clamp(groupFramingSize, 0.01f, 1.0f);
    float halfFov = lens.fieldOfView * 0.5f * kDeg2Rad;
    float distance = group->Radius() / (size * std::tan(halfFov));
    return group->Center() - rotation * kForward * distance;
}

void VirtualCamera::NoiseOffsets(Vec3& position, Vec3& rotationDeg) const {
    position = Vec3(0.0f);
    rotationDeg = Vec3(0.0f);
    if (!noise.enabled)
        return;
    // The noise is 0 at whole values of `x`, so a camera whose noise time is still 0 starts
    // without an offset.
    float x = static_cast<float>(noiseTime_) * noise.profile.frequency;
    position = NoiseVector(noise.profile.positionAmplitude * noise.amplitudeGain, x, 0);
    rotationDeg = NoiseVector(noise.profile.rotationAmplitude * noise.amplitudeGain, x, 3);
}

}  // namespace engine
