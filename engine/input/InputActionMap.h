#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

/// A named set of actions enabled and disabled together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}

    const std::string& GetName() const { return name_; }
    InputAction& AddAction(std::string name, InputActionType type, std::string interactions = {});
    /// Null when absent, unless `throwIfNotFound` (then `InputError`).
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }

    void Enable();
    void Disable();
    /// True when every action is enabled.
    bool IsEnabled() const;

    /// Only bindings of this group work (empty: all). Takes effect at the next enable.
    std::string bindingMask;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
