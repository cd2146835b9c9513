/*
 * Finds the coins configured for an enemy unit type by a linear scan, and ties the reward data to
 * its config key.
 */
#include "game/configs/CoinRewardConfig.h"

namespace game::configs {

std::optional<int> CoinRewardConfig::FindUnitCost(const std::string& type) const {
    for (const UnitCost& unit : Coins.UnitCosts) {
        if (unit.type == type)
            return unit.cost;
    }
    // An empty result tells an unlisted type from one listed at cost 0, which GetUnitCost cannot.
    return std::nullopt;
}

void CoinRewardConfig::DescribeConfig(corvane::configs::ConfigProperties<CoinRewardConfig>& p) {
    p.Property("Coins", &CoinRewardConfig::Coins,
               corvane::configs::ConfigJsonProperty("coin_rewards"));
}

}  // namespace game::configs
