#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace engine {

/// A named group of bindings and the devices it needs.
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    /// Device layouts such as "<Touchscreen>", "<Keyboard>", "<Mouse>".
    std::vector<std::string> devices;
};

/// Action maps and control schemes, usually read from a JSON description:
///
///   {"name": "InputActions",
///    "maps": [{"name": "Gameplay",
///              "actions": [{"name": "Tap", "type": "Button", "interactions": "Tap",
///                           "initialStateCheck": false}],
///              "bindings": [{"path": "<Mouse>/leftButton", "interactions": "",
///                            "groups": "Keyboard&mouse", "action": "Tap"}]}],
///    "controlSchemes": [{"name": "Touchscreen", "bindingGroup": "Touchscreen",
///                        "devices": [{"devicePath": "<Touchscreen>"}]}]}
///
/// "type" is "Value" or "Button" ("PassThrough" reads as "Value").
class InputActionAsset {
public:
    /// Throws `InputError` for malformed text or a binding naming an unknown action.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);

    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputControlScheme> controlSchemes;

    InputActionMap& AddMap(std::string mapName);
    /// Null when absent, unless `throwIfNotFound` (then `InputError`).
    InputActionMap* FindActionMap(std::string_view mapName, bool throwIfNotFound = false) const;
    /// "Map/Action", or an action name searched in every map.
    InputAction* FindAction(std::string_view path, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    /// Restricts every map to one binding group (empty: all), re-enabling enabled maps.
    void SetBindingMask(const std::string& group);
};

}  // namespace engine
