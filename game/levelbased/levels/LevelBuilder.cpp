/*
 * Builds a level by looking up its order, then the config which that order names.
 */
#include "game/levelbased/levels/LevelBuilder.h"

#include "game/levelbased/levels/Level.h"

namespace game::levelbased {

std::shared_ptr<Level> LevelBuilder::BuildLevel(int levelNumber) {
    configs::LevelOrder order = orders_->GetLevelOrderByNumber(levelNumber);
    auto level = std::make_shared<Level>();
    level->LevelNumber = levelNumber;
    level->Config = configs_->GetConfigFor(order.LevelId);
    // Moved only after `LevelId` was read above.
    level->Config->Order = std::move(order);
    return level;
}

}  // namespace game::levelbased
