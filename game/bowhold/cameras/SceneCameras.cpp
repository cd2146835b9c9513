/*
 * Lends an area's views to the shared cameras controller for as long as the area exists, asking
 * the provider for the controller anew on waking and on destruction instead of keeping a pointer.
 */
#include "game/bowhold/cameras/SceneCameras.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/bowhold/cameras/VirtualCamera.h"

namespace game::bowhold {

void SceneCameras::Awake() {
    GameCamerasController* controller = controllerProvider_->Instance();
    if (controller == nullptr)
        throw std::runtime_error("No cameras controller in the game scene to take the views of '" +
                                 GetGameObject().GetName() + "'");
    for (const engine::Handle<VirtualCamera>& camera : cameras) {
        if (camera)
            controller->AddCamera(*camera);
    }
}

void SceneCameras::OnDestroy() {
    GameCamerasController* controller = controllerProvider_->Instance();
    // Unlike in Awake, a missing controller is no error here: there is then nothing to take the
    // views back from.
    if (controller == nullptr)
        return;
    for (const engine::Handle<VirtualCamera>& camera : cameras) {
        if (camera)
            controller->TryRemoveCamera(*camera);
    }
}

}  // namespace game::bowhold
