#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"

namespace game::configs {

/// Member names are also the shop item ids.
enum class BoosterType : int32_t {
    Melee = 0,
    Mine = 1,
    Barricade = 2,
    FireworkArrows = 3,
    IceArrows = 4,
    FireArrows = 5
};
std::span<const engine::EnumName<BoosterType>> EnumNames(BoosterType);
/// The names of every `BoosterType`, in enumeration order.
std::span<const std::string_view> BoosterTypeNames();
/// The member name of `type`, or its number when it has none.
std::string BoosterTypeText(BoosterType type);

struct BoosterSetting {
    BoosterType Type = BoosterType::Melee;
    /// Seconds the battle button stays on cooldown.
    float CooldownDuration = 0.0f;
    /// Level number from which the booster is available.
    int Level = 1;
    int StartAmount = 0;
    /// Coins.
    int Price = 0;
    int AmountPerPurchase = 1;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Type", &BoosterSetting::Type, engine::KnownEnum{"booster type"});
        f.Field("CooldownDuration", &BoosterSetting::CooldownDuration, engine::NonNegative{});
        f.Field("Level", &BoosterSetting::Level, engine::AtLeast{1});
        f.Field("StartAmount", &BoosterSetting::StartAmount, engine::NonNegative{});
        f.Field("Price", &BoosterSetting::Price, engine::NonNegative{});
        f.Field("AmountPerPurchase", &BoosterSetting::AmountPerPurchase, engine::NonNegative{});
    }
};

/// Key "boosters".
struct BoosterConfig {
    /// Booster kinds that can be taken into one battle.
    int MaxAmount = 0;
    std::vector<BoosterSetting> BoosterSettings;

    /// The first setting of `type`; throws `std::out_of_range` when there is none.
    const BoosterSetting& Get(BoosterType type) const;
    template <typename F>
    static void Describe(F& f) {
        f.Field("MaxAmount", &BoosterConfig::MaxAmount, engine::NonNegative{});
        f.Field("BoosterSettings", &BoosterConfig::BoosterSettings);
    }
};

/// Config class of the boosters.
class BoosterConfigs {
public:
    configs::BoosterConfig BoosterConfig;

    const std::vector<BoosterSetting>& BoosterSettings() const {
        return BoosterConfig.BoosterSettings;
    }
    static void DescribeConfig(corvane::configs::ConfigProperties<BoosterConfigs>& p);
};

}  // namespace game::configs
