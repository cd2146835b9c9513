#pragma once

#include <memory>
#include <string>

namespace engine {
class Container;
class InputSystem;
class UiSystem;
}  // namespace engine
namespace game::bowhold::autoplay {
class Autoplay;
}

namespace app {

/// How the bot plays (`--autoplay` and its development aids).
struct AutoplaySetup {
    bool enabled = false;
    /// The shot (1 for the first) whose drag is held for good; 0: none.
    int holdShot = 0;
    /// An arrow type name set before every shot; empty: the volley's own.
    std::string arrowType;
    /// The shot (1 for the first) after which the bot presses Esc and stops; 0: never.
    int pauseShot = 0;
    /// The bot clicks Play only and answers no offer, so it stays on the first result window
    /// (or on an offer).
    bool stay = false;

    friend bool operator==(const AutoplaySetup&, const AutoplaySetup&) = default;
};

/// The bot on the services of the built application `container`, pressing through `input` and
/// finding the screens' buttons in `ui` (none: it only plays battles). Throws
/// `engine::ResolveError` when a service it plays with is not bound.
std::unique_ptr<game::bowhold::autoplay::Autoplay> MakeAutoplay(engine::Container& container,
                                                                engine::InputSystem& input,
                                                                const engine::UiSystem* ui,
                                                                const AutoplaySetup& setup);

}  // namespace app
