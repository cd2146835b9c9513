#include "framework/corvane/configs/WalletConfig.h"

#include <array>

#include <nlohmann/json.hpp>

#include "framework/corvane/configs/ConfigChecks.h"

namespace corvane::configs {

std::span<const engine::EnumName<WalletSaveBehaviour>> EnumNames(WalletSaveBehaviour) {
    static constexpr std::array<engine::EnumName<WalletSaveBehaviour>, 3> names{{
        {"DoNotSave", WalletSaveBehaviour::DoNotSave},
        {"SaveOnlyAfterSpent", WalletSaveBehaviour::SaveOnlyAfterSpent},
        {"AlwaysSave", WalletSaveBehaviour::AlwaysSave},
    }};
    return names;
}

void Read(const engine::detail::JsonView& v, CurrencyBalances& out) {
    if (!v.Json().is_object())
        v.Fail("expected an object of currency balances");
    out.clear();
    for (const auto& [name, value] : v.Json().items()) {
        int balance = 0;
        engine::detail::Read(*v.Member(name), balance);
        out[name] = balance;
    }
}

void WalletDefaults::Validate() const {
    auto behaviour = static_cast<int32_t>(SaveBehaviour);
    if (behaviour < 0 || behaviour > static_cast<int32_t>(WalletSaveBehaviour::AlwaysSave))
        ConfigChecks::Fail("wallet_defaults.SaveBehaviour", "unknown save behaviour");
    for (const auto& [name, balance] : Currencies) {
        ConfigChecks::Id(name, "wallet_defaults.Currencies");
        ConfigChecks::Count(balance, "wallet_defaults.Currencies." + name);
    }
}

}  // namespace corvane::configs
