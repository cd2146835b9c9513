/*
 * Binds the generic level-by-level upgrader to the two castle upgrades, sections and archers. Each
 * class supplies its settings path, which the base reads while initialising, and turns a level
 * into an amount through the loaded settings.
 */
#pragma once

#include <string>

#include "game/bowhold/castle/CastleUpgradesSaveData.h"
#include "game/bowhold/castle/LeveledUpgradeSettings.h"
#include "game/bowhold/castle/LeveledUpgrader.h"

namespace game::bowhold {

/// The number of castle sections.
class CastleSectionsUpgrader
    : public LeveledUpgrader<CastleSectionsUpgradeSettings, CastleSectionsUpgradesSaveData> {
public:
    static constexpr const char* Path = "Settings/Upgrades/CastleSectionsUpgradeSettings";

    // Needs `Initialize` first. It works for levels not yet bought: with the default settings,
    // level 3 gives 2 + 1 * (3 - 0) = 5.
    int32_t GetSectionsAmountForLevel(int32_t level) const {
        return Settings()->GetSectionsAmountForLevel(level);
    }

protected:
    std::string SettingsPath() const override { return Path; }
};

/// The number of castle archers.
class CastleUnitsUpgrader
    : public LeveledUpgrader<CastleUnitsUpgradeSettings, CastleUnitsUpgradesSaveData> {
public:
    static constexpr const char* Path = "Settings/Upgrades/CastleUnitsUpgradeSettings";

    int32_t GetUnitsAmountForLevel(int32_t level) const {
        return Settings()->GetUnitsAmountForLevel(level);
    }

protected:
    std::string SettingsPath() const override { return Path; }
};

}  // namespace game::bowhold
