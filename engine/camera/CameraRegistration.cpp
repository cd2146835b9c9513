/*
 * Adds the camera-rig types to the global component registry; the strings are the names scene data
 * refers to, so changing one breaks the scenes that use it.
 */
#include "engine/camera/CameraRegistration.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCycler.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterCameraComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<VirtualCamera>("VirtualCamera");
    registry.Register<CameraBrain>("CameraBrain");
    registry.Register<TargetGroup>("TargetGroup");
    registry.Register<CameraCycler>("CameraCycler");
}

}  // namespace engine
