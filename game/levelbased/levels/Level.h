#pragma once

#include <memory>

#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/LevelCompletionData.h"

namespace game::levelbased {

/// One numbered level: its config and the stamps of the current play of it.
struct Level {
    /// 1-based.
    int LevelNumber = 1;
    /// The config record of the level's id, shared with `LevelBasedConfigs` (never null).
    std::shared_ptr<configs::LevelConfig> Config;
    LevelCompletionData CompletionData;
};

}  // namespace game::levelbased
