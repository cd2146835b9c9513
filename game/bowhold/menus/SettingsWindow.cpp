/*
 * Connects the close button's click to the window's own Close at start, and throws if the button
 * is unset.
 */
#include "game/bowhold/menus/SettingsWindow.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace game::bowhold {

void SettingsWindow::Start() {
    if (!closeButton)
        throw std::runtime_error("SettingsWindow has no closeButton");
    close_ = closeButton->onClick.Subscribe([this] { Close(); });
}

}  // namespace game::bowhold
