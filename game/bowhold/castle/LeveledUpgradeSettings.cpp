/*
 * Prices upgrades from a list whose last entry stands for every higher level.
 */
#include "game/bowhold/castle/LeveledUpgradeSettings.h"

#include <algorithm>

namespace game::bowhold {

int32_t LeveledUpgradeSettings::SinglePriceOf(int32_t level) const {
    if (upgradePrices.empty())
        return 0;
    const auto last = static_cast<int32_t>(upgradePrices.size()) - 1;
    // With prices {10, 20, 30}, level 7 clamps to index 2 and costs 30.
    return upgradePrices[static_cast<size_t>(std::clamp(level, 0, last))];
}

// With prices {10, 20, 30}, going from 0 to 5 adds 20 + 30 in the loop, then 3 * 30, giving 140.
int64_t LeveledUpgradeSettings::PriceBetween(int32_t fromLevel, int32_t toLevel) const {
    const auto last = static_cast<int32_t>(upgradePrices.size()) - 1;
    int64_t sum = 0;
    int32_t level = fromLevel + 1;
    for (; level <= toLevel && level <= last; ++level)
        sum += SinglePriceOf(level);
    // Every level past the list costs its last entry.
    if (level <= toLevel)
        sum += static_cast<int64_t>(toLevel - level + 1) * SinglePriceOf(level);
    return sum;
}

}  // namespace game::bowhold
