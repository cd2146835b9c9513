#pragma once

namespace vexmoor::input {

/// Registers the input module's scene components ("JoystickView", "InputLogger").
void RegisterInputComponents();

}  // namespace vexmoor::input
