/*
 * Looks up the booster setting for the current level and adds its start amount.
 */
#include "game/bowhold/offers/TryGiveLevelBoostersCommand.h"

#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

void TryGiveLevelBoostersCommand::ExecuteSync() {
    const int level = levels_->CurrentLevelNumber();
    for (const configs::BoosterSetting& setting : configs_->BoosterSettings()) {
        // Equality rather than at most: a setting for level 5 matches at 5 and no longer at 6.
        if (setting.Level == level) {
            boosters_->AddBoosters(setting.Type, setting.StartAmount);
            return;
        }
    }
}

}  // namespace game::bowhold
