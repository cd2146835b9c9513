#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "engine/resources/Fields.h"
#include "framework/corvane/configs/AutoConfigurable.h"

namespace corvane::configs {

enum class WalletSaveBehaviour : int32_t { DoNotSave = 0, SaveOnlyAfterSpent = 1, AlwaysSave = 2 };
std::span<const engine::EnumName<WalletSaveBehaviour>> EnumNames(WalletSaveBehaviour);

/// Starting balance by currency name; a JSON object {"Coin": 100}.
using CurrencyBalances = std::map<std::string, int32_t>;

struct WalletDefaults {
    WalletSaveBehaviour SaveBehaviour = WalletSaveBehaviour::AlwaysSave;
    /// Empty when the config gives none.
    CurrencyBalances Currencies;

    /// Currency names are ids; balances are not negative.
    template <typename F>
    static void Describe(F& f) {
        f.Field("SaveBehaviour", &WalletDefaults::SaveBehaviour,
                engine::KnownEnum{"save behaviour"});
        f.Field("Currencies", &WalletDefaults::Currencies, engine::Keys{engine::SafeId{}},
                engine::NonNegative{});
    }
};

/// Config class: the wallet's defaults, key "wallet_defaults".
class WalletConfig {
public:
    WalletDefaults Defaults;

    static void DescribeConfig(ConfigProperties<WalletConfig>& p) {
        p.Property("Defaults", &WalletConfig::Defaults, ConfigJsonProperty("wallet_defaults"));
    }
};

}  // namespace corvane::configs
