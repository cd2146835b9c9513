/*
 * Parses a binding path into a control by splitting it into device and control name and matching
 * both in lower case.
 */
#include "engine/input/InputControl.h"
#include "engine/input/Key.h"

#include <cctype>
#include <string>

namespace engine {

namespace {}  // namespace

std::optional<InputControl> ParseControlPath(std::string_view path) {
    using K = InputControl::Kind;
    // For "<Mouse>/leftButton" `close` is 6, so the device is the 5 characters from 1 and the
    // control starts at 8. The leading '<' puts `close` at 1 or more, so `close - 1` cannot wrap.
    const size_t close = path.find(">/");
    if (!path.starts_with('<') || close == std::string_view::npos)
        return std::nullopt;
    const std::string device = LowerAscii(path.substr(1, close - 1));
    const std::string control = LowerAscii(path.substr(close + 2));
    if (device == "keyboard") {
        if (auto key = KeyFromName(control))
            return InputControl{K::Keyboard, *key};
        return std::nullopt;
    }
    struct Entry {
        const char* device;
        const char* control;
        K kind;
    };
    // Entries must be in lower case, because they are compared with lowered text. Two mouse names,
    // "leftbutton" and "press", give the same control.
    static constexpr Entry table[] = {
        {"pointer", "position", K::PointerPosition},
        {"pointer", "press", K::PointerPress},
        {"mouse", "position", K::MousePosition},
        {"mouse", "leftbutton", K::MouseLeft},
        {"mouse", "press", K::MouseLeft},
        {"mouse", "rightbutton", K::MouseRight},
        {"mouse", "middlebutton", K::MouseMiddle},
        {"touchscreen", "position", K::TouchPosition},
        {"touchscreen", "press", K::TouchPress},
    };
    for (const Entry& e : table) {
        if (device == e.device && control == e.control)
            return InputControl{e.kind, Key::None};
    }
    return std::nullopt;
}

}  // namespace engine
