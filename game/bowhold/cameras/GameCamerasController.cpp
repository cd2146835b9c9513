/*
 * Holds the scene's list of cameras and switches it by type. Awake loads the shake assets and
 * Start registers the controller with its provider, through which other code finds it. Waiting for
 * a blend is done by a routine that polls the brain once a frame.
 */
#include "game/bowhold/cameras/GameCamerasController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine//camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/bowhold/cameras/VirtualCamera.h"

namespace game::bowhold {
namespace {

std::string NameOf(CameraType type) {
    for (const auto& entry : EnumNames(type)) {
        if (entry.value == type)
            return std::string(entry.name);
    }
    // A value missing from the table is shown as its number, so the error text still tells which
    // type was asked for.
    return std::to_string(static_cast<int32_t>(type));
}

}  // namespace

void GameCamerasController::Awake() {
    loadedShakes_.clear();
    for (const std::string& path : shakes)
        loadedShakes_.push_back(engine::Resources::LoadSettings<CameraShake>(path));
}

void GameCamerasController::Start() {
    if (provider_)
        provider_->Registry(*this);
}

void GameCamerasController::SwitchCameraTo(CameraType type) {
    // Cleared first, so a type without a camera leaves no current one instead of the old one.
    current_.Reset();
    for (const engine::Handle<VirtualCamera>& camera : cameras) {
        if (!camera)
            continue;
        const bool matches = camera->GetCameraType() == type;
        // With two cameras of the type both go live and the later one ends up current, whereas
        // GetCamera returns the earlier.
        if (matches)
            current_ = camera;
        camera->SetActive(matches);
    }
    currentType_ = type;
}

void GameCamerasController::AddCamera(VirtualCamera& camera) {
    // Removing first keeps a camera added twice from being listed twice; it moves to the end.
    TryRemoveCamera(camera);
    cameras.emplace_back(&camera);
}

bool GameCamerasController::TryRemoveCamera(const VirtualCamera& camera) {
    return std::erase_if(cameras, [&camera](const engine::Handle<VirtualCamera>& listed) {
               return listed.Get() == &camera;
           }) > 0;
}

VirtualCamera& GameCamerasController::GetCamera(CameraType type) const {
    for (const engine::Handle<VirtualCamera>& camera : cameras) {
        if (camera && camera->GetCameraType() == type)
            return *camera;
    }
    throw std::runtime_error("No camera of type " + NameOf(type) + " among the game's cameras");
}

void GameCamerasController::ExecuteAfterBlend(std::function<void()> action) {
    StartRoutine(AfterBlend(this, std::move(action)));
}

engine::Routine GameCamerasController::AfterBlend(GameCamerasController* self,
                                                  std::function<void()> action) {
    // Asked too soon after a switch, the brain would not be blending yet and the action would run
    // before the blend had begun.
    co_await engine::WaitNextFrame{};
    co_await engine::WaitNextFrame{};
    // A missing brain counts as finished, so the action still runs.
    while (self->Brain() != nullptr && self->Brain()->IsBlending())
        co_await engine::WaitNextFrame{};
    action();
}

void GameCamerasController::ShakeCamera(CameraShakeType shakeType) {
    auto shake = std::find_if(loadedShakes_.begin(), loadedShakes_.end(),
                              [shakeType](const auto& s) { return s->type == shakeType; });
    if (shake == loadedShakes_.end())
        return;
    for (const engine::Handle<VirtualCamera>& camera : cameras) {
        // A camera that is already shaking keeps its present shake instead of starting over.
        if (camera && camera->IsActive() && !camera->IsShaking())
            camera->SetShake(shake->get());
    }
}

}  // namespace game::bowhold
