#pragma once

namespace game::configs {

/// Adds the game's config classes to the program's auto-configurable table.
void RegisterGameConfigs();

}  // namespace game::configs
