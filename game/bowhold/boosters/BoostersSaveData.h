/*
 * Declares the saved form of the owned boosters, a list of type and amount pairs. Each struct's
 * Describe passes its field names and members to a visitor of any type, so one listing serves
 * whoever walks the record.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/corvane/saves/SaveComponent.h"
#include "framework/corvane/saves/SaveFieldChecks.h"
#include "game/configs/BoosterConfigs.h"

namespace game::bowhold {

/// One owned stack.
struct BoosterData {
    configs::BoosterType Type = configs::BoosterType::Melee;
    int32_t Amount = 0;

    bool operator==(const BoosterData&) const = default;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Type", &BoosterData::Type);
        // The check is attached to the field description; the struct itself accepts any amount.
        f.Field("Amount", &BoosterData::Amount, corvane::saves::NonNegative{});
    }
};

/// Save record "Boosters": the owned stacks.
struct BoostersSaveData : corvane::saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "Boosters";
    std::vector<BoosterData> BoosterDatas;

    template <typename F>
    static void Describe(F& f) {
        f.Field("BoosterDatas", &BoostersSaveData::BoosterDatas);
    }
};

}  // namespace game::bowhold
