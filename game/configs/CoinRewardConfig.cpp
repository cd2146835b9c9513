#include "game/configs/CoinRewardConfig.h"

#include "framework/corvane/configs/ConfigChecks.h"

namespace game::configs {

using corvane::configs::ConfigChecks;

void CoinSourceConfig::Describe(engine::Fields<CoinSourceConfig>& f) {
    f.Field("UnitCosts", &CoinSourceConfig::UnitCosts);
    f.Field("PerCompletedLevel", &CoinSourceConfig::PerCompletedLevel);
    f.Field("PerFailedLevel", &CoinSourceConfig::PerFailedLevel);
}

void CoinSourceConfig::Validate() const {
    for (const UnitCost& unit : UnitCosts) {
        ConfigChecks::Id(unit.type, "coin_rewards.UnitCosts.type");
        ConfigChecks::Count(unit.cost, "coin_rewards.UnitCosts.cost");
    }
    ConfigChecks::Count(PerCompletedLevel, "coin_rewards.PerCompletedLevel");
    ConfigChecks::Count(PerFailedLevel, "coin_rewards.PerFailedLevel");
}

int CoinRewardConfig::GetUnitCost(const std::string& type) const {
    for (const UnitCost& unit : Coins.UnitCosts) {
        if (unit.type == type)
            return unit.cost;
    }
    return 0;
}

void CoinRewardConfig::DescribeConfig(corvane::configs::ConfigProperties<CoinRewardConfig>& p) {
    p.Property("Coins", &CoinRewardConfig::Coins,
               corvane::configs::ConfigJsonProperty("coin_rewards"));
}

}  // namespace game::configs
