/*
 * Eases a camera's field of view and follow offset towards targets set by the bow's strength. Drag
 * events only move the targets; Update closes the gap at a set speed, so a sudden change in
 * strength is spread over frames.
 */
#include "game/bowhold/cameras/CameraZoomer.h"

#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "game/bowhold/shooting/IPlayerInput.h"

namespace game::bowhold {
namespace {

/// `current` moved towards `target` by at most `step`, landing on it when closer.
float Approach(float current, float target, float step) {
    // Landing exactly within the last step keeps the value from swinging around the target.
    if (std::abs(target - current) <= step)
        return target;
    return current + (target > current ? step : -step);
}

}  // namespace

void CameraZoomer::Start() {
    targetZoom_ = minZoom;
    targetOffset_ = minOffset;
    if (PlayerInput)
        drag_ = PlayerInput->OnDrag.Subscribe([this](engine::Vec2) { OnAimingDrag(); });
}

void CameraZoomer::OnAimingDrag() {
    const float s = PlayerInput->Strength();
    // Linear in the strength: with the defaults, 0.5 gives 50 + 0.5 * 10 = 55 degrees, reached
    // from 50 in 2.5 seconds at 2 degrees per second.
    targetZoom_ = minZoom + s * (maxZoom - minZoom);
    targetOffset_ = minOffset + offsetMaxChange * s;
}

void CameraZoomer::Update() {
    engine::VirtualCamera* camera = rigCamera.Get();
    if (camera == nullptr)
        return;
    const float dt = engine::Engine::Get().GetTime().deltaTime;
    camera->lens.fieldOfView = Approach(camera->lens.fieldOfView, targetZoom_, zoomSpeed * dt);
    engine::Vec3& offset = camera->followOffset;
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = Approach(offset[axis], targetOffset_[axis], offsetSpeed * dt);
}

void CameraZoomer::OnDestroy() {
    drag_.Reset();
    if (engine::VirtualCamera* camera = rigCamera.Get())
        camera->lens.fieldOfView = minZoom;
    targetOffset_ = minOffset;
}

}  // namespace game::bowhold
