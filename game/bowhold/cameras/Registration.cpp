/*
 * Binds camera component types to the literal names under which templates and scenes refer to
 * them, using the registry the whole program shares.
 */
#include "game/bowhold/cameras/Registration.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/cameras/CameraAimer.h"
#include "game/bowhold/cameras/CameraZoomer.h"
#include "game/bowhold/cameras/CamerasSettings.h"
#include "game/bowhold/cameras/GameCamerasController.h"
#include "game/bowhold/cameras/InGameCameraSwitcher.h"
#include "game/bowhold/cameras/SceneCameras.h"
#include "game/bowhold/cameras/VirtualCamera.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/levelbased/levels/ILevelStateProvider.h"

namespace game::bowhold {

void RegisterCameraComponents() {
    // The registry is global state, so one call serves the whole program, and it has to come
    // before the first template or scene that uses these names is loaded.
    auto& registry = engine::ComponentRegistry::Global();
    // The rig's own camera is "VirtualCamera"; the game's view on it needs a name of its own.
    registry.Register<VirtualCamera>("GameVirtualCamera");
    // The strings are part of the data format: renaming a class leaves them valid, but changing a
    // string cuts off the data that uses it.
    registry.Register<GameCamerasController>("GameCamerasController");
    registry.Register<CameraZoomer>("CameraZoomer");
    registry.Register<CameraAimer>("CameraAimer");
    registry.Register<InGameCameraSwitcher>("InGameCameraSwitcher");
    registry.Register<SceneCameras>("SceneCameras");
}

}  // namespace game::bowhold
