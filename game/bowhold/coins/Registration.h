#pragma once

namespace game::bowhold {

/// Registers "LevelCoinsIndicator" and "LevelCoinsCounter"; idempotent.
void RegisterCoinComponents();

}  // namespace game::bowhold
