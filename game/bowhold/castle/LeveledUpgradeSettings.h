#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// Prices and level bounds of an upgrade bought level by level.
struct LeveledUpgradeSettings {
    /// The level of a new player, and the level at which the amount formula gives its base.
    int32_t BaseLevel = 0;
    /// When set, levels above `MaxLevel` cannot be reached.
    bool UseMaxLevel = false;
    int32_t MaxLevel = -1;
    /// Entry i is the price of upgrading to level i; the last one prices every higher level.
    /// Not empty, no entry negative.
    std::vector<int32_t> upgradePrices{0, 0};
    /// Currency name the prices are paid in.
    std::string currencyType;

    /// The price of reaching level `level` from the one below it.
    int32_t SinglePriceOf(int32_t level) const;
    /// The summed prices of levels `fromLevel + 1` … `toLevel` (0 when `toLevel` ≤ `fromLevel`).
    int64_t PriceBetween(int32_t fromLevel, int32_t toLevel) const;
    bool IsMaxLevel(int32_t level) const { return UseMaxLevel && MaxLevel < level; }

protected:
    template <typename F>
    static void DescribeLeveled(F& f) {
        f.Field("BaseLevel", &LeveledUpgradeSettings::BaseLevel, engine::NonNegative{});
        f.Field("UseMaxLevel", &LeveledUpgradeSettings::UseMaxLevel);
        f.Field("MaxLevel", &LeveledUpgradeSettings::MaxLevel);
        f.Field("upgradePrices", &LeveledUpgradeSettings::upgradePrices, engine::NotEmpty{},
                engine::NonNegative{});
        f.Field("currencyType", &LeveledUpgradeSettings::currencyType);
        f.Check("MaxLevel", [](const LeveledUpgradeSettings& s) -> std::optional<std::string> {
            if (!s.UseMaxLevel || s.MaxLevel >= s.BaseLevel)
                return std::nullopt;
            return "must not be below BaseLevel (" + std::to_string(s.BaseLevel) +
                   ") while UseMaxLevel is set, got " + std::to_string(s.MaxLevel);
        });
    }
};

/// More castle sections (asset "Settings/Upgrades/CastleSectionsUpgradeSettings").
struct CastleSectionsUpgradeSettings : LeveledUpgradeSettings {
    int32_t baseSectionsAmount = 2;
    int32_t sectionsAmountPerLevel = 1;

    int32_t GetSectionsAmountForLevel(int32_t level) const {
        return baseSectionsAmount + sectionsAmountPerLevel * (level - BaseLevel);
    }

    template <typename F>
    static void Describe(F& f) {
        DescribeLeveled(f);
        f.Field("baseSectionsAmount", &CastleSectionsUpgradeSettings::baseSectionsAmount,
                engine::NonNegative{});
        f.Field("sectionsAmountPerLevel", &CastleSectionsUpgradeSettings::sectionsAmountPerLevel,
                engine::NonNegative{});
    }
};

/// More castle archers (asset "Settings/Upgrades/CastleUnitsUpgradeSettings").
struct CastleUnitsUpgradeSettings : LeveledUpgradeSettings {
    int32_t baseUnitsAmount = 4;
    int32_t unitsAmountPerLevel = 2;

    int32_t GetUnitsAmountForLevel(int32_t level) const {
        return baseUnitsAmount + unitsAmountPerLevel * (level - BaseLevel);
    }

    template <typename F>
    static void Describe(F& f) {
        DescribeLeveled(f);
        f.Field("baseUnitsAmount", &CastleUnitsUpgradeSettings::baseUnitsAmount,
                engine::NonNegative{});
        f.Field("unitsAmountPerLevel", &CastleUnitsUpgradeSettings::unitsAmountPerLevel,
                engine::NonNegative{});
    }
};

}  // namespace game::bowhold
