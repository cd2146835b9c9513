/*
 * Supplies the pointer action set as embedded JSON and a direct query for the pointer position.
 * The input provider and the drag processor find the map and its actions by name, so a rename here
 * must be repeated in their lookups. Button callbacks take their position from
 * `CurrentPointerPosition`, while moves use the value delivered with the event.
 */
#include "framework/vexmoor/input/InputActions.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace vexmoor::input {

namespace {

// Each binding's "groups" entries, separated by semicolons, must match a scheme's "bindingGroup".
// One press can drive both "Tap" and "Hold", since both are bound to the press control.
constexpr const char* kDescription = R"({
  "name": "InputActions",
  "maps": [{
    "name": "Gameplay",
    "actions": [
      {"name": "PointerMove", "type": "Value", "interactions": "", "initialStateCheck": true},
      {"name": "Tap", "type": "Button", "interactions": "Tap", "initialStateCheck": false},
      {"name": "Hold", "type": "Button", "interactions": "", "initialStateCheck": false}
    ],
    "bindings": [
      {"path": "<Pointer>/position", "interactions": "", "groups": "Touchscreen;Keyboard&mouse",
       "action": "PointerMove"},
      {"path": "<Touchscreen>/Press", "interactions": "", "groups": "Touchscreen",
       "action": "Tap"},
      {"path": "<Mouse>/leftButton", "interactions": "", "groups": "Keyboard&mouse",
       "action": "Tap"},
      {"path": "<Pointer>/press", "interactions": "Press", "groups": "Touchscreen;Keyboard&mouse",
       "action": "Hold"}
    ]
  }],
  "controlSchemes": [
    {"name": "Touchscreen", "bindingGroup": "Touchscreen",
     "devices": [{"devicePath": "<Touchscreen>"}]},
    {"name": "Keyboard&mouse", "bindingGroup": "Keyboard&mouse",
     "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>"}]}
  ]
})";

}  // namespace

std::unique_ptr<engine::InputActionAsset> CreateInputActions() {
    return engine::InputActionAsset::FromJson(kDescription);
}

}  // namespace vexmoor::input

namespace vexmoor::input {

engine::Vec2 CurrentPointerPosition() {
    engine::InputSystem* system = engine::InputSystem::TryGet();
    // The zero fallback cannot be told apart from a pointer that really is at the origin.
    return system != nullptr ? system->PointerPosition() : engine::Vec2(0.0f);
}

}  // namespace vexmoor::input
