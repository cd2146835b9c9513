#pragma once

namespace engine {

/// Registers the camera-rig components that scenes and templates may name: "VirtualCamera",
/// "CameraBrain", "TargetGroup" and "CameraCycler".
void RegisterCameraComponents();

}  // namespace engine
