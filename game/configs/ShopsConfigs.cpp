/*
 * Ties the "shop" key to ShopConfig and names the shop groups; a new ShopGroup value needs an
 * entry and a larger array size in that table.
 */
#include "game/configs/ShopsConfigs.h"

#include <array>

namespace game::configs {

std::span<const engine::EnumName<ShopGroup>> EnumNames(ShopGroup) {
    static constexpr std::array<engine::EnumName<ShopGroup>, 1> names{{
        {"Booster", ShopGroup::Booster},
    }};
    return names;
}

void ShopsConfigs::DescribeConfig(corvane::configs::ConfigProperties<ShopsConfigs>& p) {
    p.Property("ShopConfig", &ShopsConfigs::ShopConfig,
               corvane::configs::ConfigJsonProperty("shop"));
}

}  // namespace game::configs
