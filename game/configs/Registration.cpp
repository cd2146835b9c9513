/*
 * Enters the level, booster, shop and coin reward config classes in the one program-wide registry,
 * each identified by its template argument.
 */
#include "game/configs/Registration.h"

#include "game/configs/BoosterConfigs.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/configs/ShopsConfigs.h"

namespace game::configs {

void RegisterGameConfigs() {
    auto& registry = corvane::configs::AutoConfigurableRegistry::Program();
    registry.Register<LevelBasedConfigs>();
    registry.Register<BoosterConfigs>();
    registry.Register<ShopsConfigs>();
    registry.Register<CoinRewardConfig>();
}

}  // namespace game::configs
