/*
 * Finds a level's config by scanning the list in order; with duplicate ids the first one wins.
 */
#include "game/levelbased/levels/LevelConfigProvider.h"

#include "game/levelbased/levels/LevelErrors.h"

namespace game::levelbased {

std::shared_ptr<configs::LevelConfig> LevelConfigProvider::GetConfigFor(
    const std::string& levelId) {
    for (configs::LevelConfig& config : configs_->LevelConfigs) {
        // An aliasing pointer: it points at the entry but shares ownership of the whole config
        // object.
        if (config.LevelId == levelId)
            return {configs_, &config};
    }
    throw LevelConfigError("Cannot find config for " + levelId);
}

}  // namespace game::levelbased
