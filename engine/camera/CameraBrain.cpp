/*
 * Each late update advances any running blend, picks the winning live virtual camera, switches if
 * it differs from the active one, and writes the resulting state to the transform and camera.
 * `output_` holds the last state written and is also the starting pose of the next blend, which is
 * why `Awake` seeds it from the object's own pose.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {
/// Seconds; absorbs the rounding of float frame times summed over a blend.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void CameraBrain::Awake() {
    Transform& own = GetTransform();
    output_.position = own.Position();
    output_.rotation = own.Rotation();
    if (auto* camera = GetComponent<Camera>())
        output_.fieldOfView = camera->fieldOfView;
}

void CameraBrain::LateUpdate() {
    const Time& time = Engine::Get().GetTime();
    // Runs before the switch, so a blend started this frame still has zero elapsed time and shows
    // its start pose.
    AdvanceBlend(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    VirtualCamera* next = PickLive();
    if (next != active_.Get())
        SwitchTo(next);
    if (next == nullptr)
        return;
    CameraState live = next->Evaluate();
    Apply(blending_ ? CameraState::Blend(from_, live, BlendWeight()) : live);
}

float CameraBrain::BlendProgress() const {
    if (!blending_ || blendTime_ <= 0.0f)
        return 1.0f;
    return std::clamp(static_cast<float>(blendElapsed_ / blendTime_), 0.0f, 1.0f);
}

VirtualCamera* CameraBrain::PickLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : VirtualCamera::LiveCameras()) {
        // Equal priorities fall to the higher activation order, so `Prioritize` can win a tie
        // without reordering the list.
        if (best == nullptr || candidate->priority > best->priority ||
            (candidate->priority == best->priority &&
             candidate->ActivationOrder() > best->ActivationOrder()))
            best = candidate;
    }
    return best;
}

void CameraBrain::AdvanceBlend(float dt) {
    if (!blending_)
        return;
    blendElapsed_ += dt;
    if (blendElapsed_ + kTimeTolerance >= blendTime_)
        blending_ = false;
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
    VirtualCamera* previous = active_.Get();
    active_ = Handle<VirtualCamera>(next);
    if (next == nullptr)
        return;
    bool cut = !hadCamera_ || cutNext_ || defaultBlend.style == BlendStyle::Cut ||
               defaultBlend.time <= 0.0f;
    hadCamera_ = true;
    // A requested cut is spent only here, on a switch to a real camera; losing every camera leaves
    // it pending.
    cutNext_ = false;
    blending_ = !cut;
    blendElapsed_ = 0.0;
    // Copied so that later edits of `defaultBlend` leave the running blend alone.
    blendTime_ = defaultBlend.time;
    blendStyle_ = defaultBlend.style;
    // Starting from the state last shown keeps the view continuous when a switch interrupts a
    // blend.
    from_ = output_;
    cameraActivated.Invoke(next, previous);
}

float CameraBrain::BlendWeight() const {
    float t = BlendProgress();
    // At t = 0.25 the eased weight is 0.125.
    return blendStyle_ == BlendStyle::EaseInOut ? Evaluate(Ease::InOutQuad, t) : t;
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    GetTransform().SetPositionAndRotation(state.position, state.rotation);
    if (auto* camera = GetComponent<Camera>())
        camera->fieldOfView = state.fieldOfView;
}

std::span<const EnumName<BlendStyle>> EnumNames(BlendStyle) {
    static constexpr EnumName<BlendStyle> kNames[] = {
        {"Cut", BlendStyle::Cut},
        {"Linear", BlendStyle::Linear},
        {"EaseInOut", BlendStyle::EaseInOut},
    };
    return kNames;
}

}  // namespace engine
