#pragma once

namespace game::bowhold {

/// Registers the castle upgrade menu's components under their class names.
void RegisterUpgradeComponents();

}  // namespace game::bowhold
