#pragma once

namespace game::bowhold {

/// Registers the battle HUD's and the level progress bar's components under their class names.
void RegisterHudComponents();

}  // namespace game::bowhold
