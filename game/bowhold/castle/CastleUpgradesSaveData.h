/*
 * Defines the saved form of the castle upgrades: one level number per record. The two records
 * share the field and its check, and differ by type and component name.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/corvane/saves/SaveComponent.h"
#include "framework/corvane/saves/SaveFieldChecks.h"

namespace game::bowhold {

/// The saved level of a leveled upgrade.
struct LeveledUpgraderSaveData : corvane::saves::ISaveComponent {
    int32_t CurrentLevel = 0;

protected:
    template <typename F>
    static void DescribeLevel(F& f) {
        // Shared by both records, so a change of this field name or check alters the format of
        // both.
        f.Field("CurrentLevel", &LeveledUpgraderSaveData::CurrentLevel,
                corvane::saves::NonNegative{});
    }
};

struct CastleSectionsUpgradesSaveData : LeveledUpgraderSaveData {
    // Spelled "Castles", unlike the struct's name, so neither can be derived from the other.
    static constexpr std::string_view SaveComponent = "CastlesSectionsUpgrades";
    template <typename F>
    static void Describe(F& f) {
        DescribeLevel(f);
    }
};

struct CastleUnitsUpgradesSaveData : LeveledUpgraderSaveData {
    static constexpr std::string_view SaveComponent = "CastlesUnitsUpgrades";
    template <typename F>
    static void Describe(F& f) {
        DescribeLevel(f);
    }
};

}  // namespace game::bowhold
