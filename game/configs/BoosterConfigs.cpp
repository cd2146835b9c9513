#include "game/configs/BoosterConfigs.h"

#include <array>
#include <stdexcept>
#include <string>

#include "framework/corvane/configs/ConfigChecks.h"

namespace game::configs {

using corvane::configs::ConfigChecks;

std::span<const engine::EnumName<BoosterType>> EnumNames(BoosterType) {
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
    static constexpr std::array<std::string_view, 6> names{
        "Melee", "Mine", "Barricade", "FireworkArrows", "IceArrows", "FireArrows"};
    return names;
}

void BoosterSetting::Describe(engine::Fields<BoosterSetting>& f) {
    f.Field("Type", &BoosterSetting::Type);
    f.Field("CooldownDuration", &BoosterSetting::CooldownDuration);
    f.Field("Level", &BoosterSetting::Level);
    f.Field("StartAmount", &BoosterSetting::StartAmount);
    f.Field("Price", &BoosterSetting::Price);
    f.Field("AmountPerPurchase", &BoosterSetting::AmountPerPurchase);
}

void BoosterSetting::Validate() const {
    auto value = static_cast<int32_t>(Type);
    if (value < 0 || value >= static_cast<int32_t>(BoosterTypeNames().size()))
        ConfigChecks::Fail("boosters.BoosterSettings.Type", "unknown booster type");
    ConfigChecks::Amount(CooldownDuration, "boosters.BoosterSettings.CooldownDuration");
    if (Level < 1)
        ConfigChecks::Fail("boosters.BoosterSettings.Level", "must be at least 1");
    ConfigChecks::Count(StartAmount, "boosters.BoosterSettings.StartAmount");
    ConfigChecks::Count(Price, "boosters.BoosterSettings.Price");
    ConfigChecks::Count(AmountPerPurchase, "boosters.BoosterSettings.AmountPerPurchase");
}

const BoosterSetting& BoosterConfig::Get(BoosterType type) const {
    for (const auto& setting : BoosterSettings) {
        if (setting.Type == type)
            return setting;
    }
    auto value = static_cast<int32_t>(type);
    std::string name = value >= 0 && static_cast<size_t>(value) < BoosterTypeNames().size()
                           ? std::string(BoosterTypeNames()[static_cast<size_t>(value)])
                           : std::to_string(value);
    throw std::out_of_range("No booster setting for type " + name);
}

void BoosterConfig::Describe(engine::Fields<BoosterConfig>& f) {
    f.Field("MaxAmount", &BoosterConfig::MaxAmount);
    f.Field("BoosterSettings", &BoosterConfig::BoosterSettings);
}

void BoosterConfig::Validate() const {
    ConfigChecks::Count(MaxAmount, "boosters.MaxAmount");
    for (const auto& setting : BoosterSettings)
        setting.Validate();
}

void BoosterConfigs::DescribeConfig(corvane::configs::ConfigProperties<BoosterConfigs>& p) {
    p.Property("BoosterConfig", &BoosterConfigs::BoosterConfig,
               corvane::configs::ConfigJsonProperty("boosters"));
}

}  // namespace game::configs
