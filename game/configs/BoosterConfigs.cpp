/*
 * Converts booster types to text and looks up the setting of a type in the booster configuration.
 * The plain name list also serves the number-to-text conversion, which in turn words the error of
 * a failed lookup.
 */
#include "game/configs/BoosterConfigs.h"

#include <array>
#include <stdexcept>
#include <string>

namespace game::configs {

std::span<const engine::EnumName<BoosterType>> EnumNames(BoosterType) {
    // Static, because the returned span only points at the table and must outlive the call.
    static constexpr std::array<engine::EnumName<BoosterType>, 6> names{{
        {"Melee", BoosterType::Melee},
        {"Mine", BoosterType::Mine},
        {"Barricade", BoosterType::Barricade},
        {"FireworkArrows", BoosterType::FireworkArrows},
        {"IceArrows", BoosterType::IceArrows},
        {"FireArrows", BoosterType::FireArrows},
    }};
    return names;
}

std::span<const std::string_view> BoosterTypeNames() {
    // Order matters: a name's position is taken as the enumerator's value.
    static constexpr std::array<std::string_view, 6> names{
        "Melee", "Mine", "Barricade", "FireworkArrows", "IceArrows", "FireArrows"};
    return names;
}

std::string BoosterTypeText(BoosterType type) {
    const auto value = static_cast<int32_t>(type);
    // Value 1 gives "Mine"; values outside the table, such as -1 or 6, come back as digits.
    return value >= 0 && static_cast<size_t>(value) < BoosterTypeNames().size()
               ? std::string(BoosterTypeNames()[static_cast<size_t>(value)])
               : std::to_string(value);
}

const BoosterSetting& BoosterConfig::Get(BoosterType type) const {
    // With duplicate types the first entry wins. The result refers into the list itself, not to a
    // copy.
    for (const auto& setting : BoosterSettings) {
        if (setting.Type == type)
            return setting;
    }
    throw std::out_of_range("No booster setting for type " + BoosterTypeText(type));
}

void BoosterConfigs::DescribeConfig(corvane::configs::ConfigProperties<BoosterConfigs>& p) {
    p.Property("BoosterConfig", &BoosterConfigs::BoosterConfig,
               corvane::configs::ConfigJsonProperty("boosters"));
}

}  // namespace game::configs
