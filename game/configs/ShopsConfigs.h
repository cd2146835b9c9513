#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"

namespace game::configs {

enum class ShopGroup : int32_t { Booster = 0 };
std::span<const engine::EnumName<ShopGroup>> EnumNames(ShopGroup);

struct ShopGroupConfig {
    ShopGroup Name = ShopGroup::Booster;
    /// Item ids in display order; for `Booster` the `BoosterType` names.
    std::vector<std::string> Items;

    static void Describe(engine::Fields<ShopGroupConfig>& f);
    void Validate() const;
};

/// Key "shop".
struct ShopConfig {
    /// Read by no part of the program.
    int CoinsPerAd = 0;
    std::vector<ShopGroupConfig> Groups;

    static void Describe(engine::Fields<ShopConfig>& f);
    void Validate() const;
};

/// Config class of the shop.
class ShopsConfigs {
public:
    configs::ShopConfig ShopConfig;
    static void DescribeConfig(corvane::configs::ConfigProperties<ShopsConfigs>& p);
};

}  // namespace game::configs
