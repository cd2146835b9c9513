#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"

namespace game::configs {

struct UnitCost {
    /// Enemy unit type key (names the unit template).
    std::string type;
    /// Coins per kill.
    int cost = 0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("type", &UnitCost::type, engine::SafeId{});
        f.Field("cost", &UnitCost::cost, engine::NonNegative{});
    }
};

/// Key "coin_rewards".
struct CoinSourceConfig {
    std::vector<UnitCost> UnitCosts;
    /// Coins for a completed level whose own value is 0.
    int PerCompletedLevel = 0;
    /// Coins for a failed level whose own value is 0.
    int PerFailedLevel = 0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("UnitCosts", &CoinSourceConfig::UnitCosts);
        f.Field("PerCompletedLevel", &CoinSourceConfig::PerCompletedLevel, engine::NonNegative{});
        f.Field("PerFailedLevel", &CoinSourceConfig::PerFailedLevel, engine::NonNegative{});
    }
};

/// Config class of the coin rewards.
class CoinRewardConfig {
public:
    CoinSourceConfig Coins;

    /// The cost of the first entry of exactly `type`; 0 when there is none.
    int GetUnitCost(const std::string& type) const { return FindUnitCost(type).value_or(0); }
    /// As `GetUnitCost`, empty when no entry names `type`.
    std::optional<int> FindUnitCost(const std::string& type) const;
    static void DescribeConfig(corvane::configs::ConfigProperties<CoinRewardConfig>& p);
};

}  // namespace game::configs
