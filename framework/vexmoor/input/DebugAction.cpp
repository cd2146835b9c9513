/*
 * Decides in which frame a debug hot key fires, by polling the input system's current state.
 * Modifier and companion keys are tested as held, while the deciding key or button must have gone
 * down in this very frame, so keeping it pressed does not fire again. Without an input system no
 * trigger is met.
 */
#include "framework/vexmoor/input/DebugAction.h"

#include <cctype>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace vexmoor::input {

namespace {

bool AnyButtonPressedThisFrame(const engine::InputSystem& input) {
    using engine::MouseButton;
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (input.WasMouseButtonPressedThisFrame(button))
            return true;
    }
    return false;
}

std::string KeyText(engine::Key key) {
    std::string text(engine::KeyName(key));
    // An empty name has no first character to change. The `unsigned char` cast matters because
    // `toupper` is undefined for negative `char` values.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

bool KeyboardAction::IsTriggered() const {
    const engine::InputSystem* input = engine::InputSystem::TryGet();
    return input != nullptr && input->IsAltHeld() && input->IsCtrlHeld() &&
           input->WasKeyPressedThisFrame(Key());
}

void KeyboardAction::LogTriggered(std::string_view actionName) const {
    engine::Log::Info("<color=cyan>HotKey '" + KeyText(Key()) + "': " + std::string(actionName) +
                      " </color>");
}

bool MouseClickAction::IsTriggered() const {
    const engine::InputSystem* input = engine::InputSystem::TryGet();
    if (input == nullptr || !AnyButtonPressedThisFrame(*input))
        return false;
    // With an empty `Keys` list the loop is skipped and the click alone is enough.
    for (engine::Key key : Keys()) {
        if (!input->IsKeyHeld(key))
            return false;
    }
    return true;
}

// Once the left button is known to be pressed, the base test for any button passes too, so the
// base call in effect adds only the check of the held keys.
bool LeftMouseClickAction::IsTriggered() const {
    const engine::InputSystem* input = engine::InputSystem::TryGet();
    return input != nullptr && input->WasMouseButtonPressedThisFrame(engine::MouseButton::Left) &&
           MouseClickAction::IsTriggered();
}

}  // namespace vexmoor::input
