#include "game/bowhold/cameras/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/CameraZoomer.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/cameras/InGameCameraSwitcher.h"
#include "game/bowhold/cameras/SceneCameras.h"
#include "game/bowhold/cameras/VirtualCamera.h"

namespace game::bowhold {

void RegisterCameraComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The rig's own camera is "VirtualCamera"; the game's view on it needs a name of its own.
    registry.Register<VirtualCamera>("GameVirtualCamera");
    registry.Register<GameCamerasController>("GameCamerasController");
    registry.Register<CameraZoomer>("CameraZoomer");
    registry.Register<CameraAimer>("CameraAimer");
    registry.Register<InGameCameraSwitcher>("InGameCameraSwitcher");
    registry.Register<SceneCameras>("SceneCameras");
}

}  // namespace game::bowhold
