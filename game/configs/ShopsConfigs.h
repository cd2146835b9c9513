#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"
#include "game/configs/BoosterConfigs.h"

namespace game::configs {

enum class ShopGroup : int32_t { Booster = 0 };
std::span<const engine::EnumName<ShopGroup>> EnumNames(ShopGroup);

struct ShopGroupConfig {
    ShopGroup Name = ShopGroup::Booster;
    /// Item ids in display order; for `Booster` the `BoosterType` names.
    std::vector<std::string> Items;

    template <typename F>
    static void Describe(F& f);
};

/// Key "shop".
struct ShopConfig {
    /// Read by no part of the program.
    int CoinsPerAd = 0;
    std::vector<ShopGroupConfig> Groups;

    template <typename F>
    static void Describe(F& f) {
        f.Field("CoinsPerAd", &ShopConfig::CoinsPerAd, engine::NonNegative{});
        f.Field("Groups", &ShopConfig::Groups);
    }
};

template <typename F>
void ShopGroupConfig::Describe(F& f) {
    f.Field("Name", &ShopGroupConfig::Name, engine::KnownEnum{"shop group"});
    f.Field("Items", &ShopGroupConfig::Items, engine::OneOf{BoosterTypeNames()});
}

/// Config class of the shop.
class ShopsConfigs {
public:
    configs::ShopConfig ShopConfig;
    static void DescribeConfig(corvane::configs::ConfigProperties<ShopsConfigs>& p);
};

}  // namespace game::configs
