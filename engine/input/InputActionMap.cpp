/*
 * Owns the actions of one map, finds them by name and switches them together in the order they
 * were added.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputError.h"

namespace engine {

InputAction& InputActionMap::AddAction(std::string name, InputActionType type,
                                       std::string interactions) {
    auto action = std::make_unique<InputAction>(std::move(name), type, std::move(interactions));
    // The back pointer requires the map to stay at one address for as long as its actions live.
    action->map_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

// Compares names exactly, case included; of two actions with the same name, the first added is
// returned.
InputAction* InputActionMap::FindAction(std::string_view name, bool throwIfNotFound) const {
    for (const auto& action : actions_) {
        if (action->GetName() == name)
            return action.get();
    }
    if (throwIfNotFound)
        throw InputError("Cannot find action '" + std::string(name) + "' in map '" + name_ + "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : actions_)
        action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : actions_)
        action->Disable();
}

bool InputActionMap::IsEnabled() const {
    for (const auto& action : actions_) {
        if (!action->IsEnabled())
            return false;
    }
    // An empty map reports false, although the loop found no disabled action.
    return !actions_.empty();
}

}  // namespace engine
