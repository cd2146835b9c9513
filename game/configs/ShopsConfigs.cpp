#include "game/configs/ShopsConfigs.h"

#include <array>

#include "framework/corvane/configs/ConfigChecks.h"
#include "game/configs/BoosterConfigs.h"

namespace game::configs {

using corvane::configs::ConfigChecks;

std::span<const engine::EnumName<ShopGroup>> EnumNames(ShopGroup) {
    static constexpr std::array<engine::EnumName<ShopGroup>, 1> names{{
        {"Booster", ShopGroup::Booster},
    }};
    return names;
}

void ShopGroupConfig::Describe(engine::Fields<ShopGroupConfig>& f) {
    f.Field("Name", &ShopGroupConfig::Name);
    f.Field("Items", &ShopGroupConfig::Items);
}

void ShopGroupConfig::Validate() const {
    if (Name != ShopGroup::Booster)
        ConfigChecks::Fail("shop.Groups.Name", "unknown shop group");
    for (const std::string& item : Items)
        ConfigChecks::Known(item, BoosterTypeNames(), "shop.Groups.Items");
}

void ShopConfig::Describe(engine::Fields<ShopConfig>& f) {
    f.Field("CoinsPerAd", &ShopConfig::CoinsPerAd);
    f.Field("Groups", &ShopConfig::Groups);
}

void ShopConfig::Validate() const {
    ConfigChecks::Count(CoinsPerAd, "shop.CoinsPerAd");
    for (const auto& group : Groups)
        group.Validate();
}

void ShopsConfigs::DescribeConfig(corvane::configs::ConfigProperties<ShopsConfigs>& p) {
    p.Property("ShopConfig", &ShopsConfigs::ShopConfig,
               corvane::configs::ConfigJsonProperty("shop"));
}

}  // namespace game::configs
