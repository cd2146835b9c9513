#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {
class InputActionAsset;
}

namespace vexmoor::input {

/// The pointer action set: map "Gameplay" with "PointerMove" (the pointer's position, reported
/// once when enabled), "Tap" (a short press) and "Hold" (performed on press, canceled on
/// release), for the schemes "Touchscreen" and "Keyboard&mouse".
std::unique_ptr<engine::InputActionAsset> CreateInputActions();

/// The platform's current pointer position, screen pixels; zero without an input system.
engine::Vec2 CurrentPointerPosition();

}  // namespace vexmoor::input
