#pragma once

#include "framework/corvane/ui/WindowOpener.h"
#include "game/bowhold/menus/PauseWindow.h"
#include "game/bowhold/menus/SettingsWindow.h"

namespace game::bowhold {

/// Opens the pause menu from the button on its object (the HUD's pause button).
class PauseWindowOpener : public corvane::ui::WindowOpener<PauseWindow> {};

/// Opens the settings from the button on its object (the home screen, the pause menu).
class SettingsWindowOpener : public corvane::ui::WindowOpener<SettingsWindow> {};

}  // namespace game::bowhold
