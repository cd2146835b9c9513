/*
 * Collects the booster kinds unlocked up to a level.
 */
#include "game/bowhold/offers/UnlockedBoosters.h"

#include <algorithm>

namespace game::bowhold {

std::vector<configs::BoosterType> UnlockedBoosterKinds(const configs::BoosterConfigs& configs,
                                                       int levelNumber) {
    std::vector<configs::BoosterType> kinds;
    for (const configs::BoosterSetting& setting : configs.BoosterSettings()) {
        // The search through the kinds found so far drops repeats while keeping first-seen order,
        // which a sorted set would lose.
        if (setting.Level <= levelNumber &&
            std::find(kinds.begin(), kinds.end(), setting.Type) == kinds.end())
            kinds.push_back(setting.Type);
    }
    return kinds;
}

}  // namespace game::bowhold
