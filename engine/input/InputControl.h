#pragma once

#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace engine {

/// A control a binding path names. "<Pointer>" is the mouse and the touch screen as one.
struct InputControl {
    enum class Kind : uint8_t {
        PointerPosition,
        PointerPress,
        MousePosition,
        MouseLeft,
        MouseRight,
        MouseMiddle,
        TouchPosition,
        TouchPress,
        Keyboard,
    };
    Kind kind = Kind::PointerPosition;
    Key key = Key::None;

    bool IsPosition() const {
        return kind == Kind::PointerPosition || kind == Kind::MousePosition ||
               kind == Kind::TouchPosition;
    }
    bool operator==(const InputControl&) const = default;
};

/// "<Device>/control" ("<Pointer>/position", "<Mouse>/leftButton", "<Touchscreen>/press",
/// "<Keyboard>/space"; names without case); none when unknown.
std::optional<InputControl> ParseControlPath(std::string_view path);

}  // namespace engine
