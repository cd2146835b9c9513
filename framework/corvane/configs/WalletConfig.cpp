/*
 * Supplies the table of names through which the wallet's save behaviour is read from text.
 */
#include "framework/corvane/configs/WalletConfig.h"

#include <array>

namespace corvane::configs {

std::span<const engine::EnumName<WalletSaveBehaviour>> EnumNames(WalletSaveBehaviour) {
    // Static, because the returned span only points at the array.
    static constexpr std::array<engine::EnumName<WalletSaveBehaviour>, 3> names{{
        {"DoNotSave", WalletSaveBehaviour::DoNotSave},
        {"SaveOnlyAfterSpent", WalletSaveBehaviour::SaveOnlyAfterSpent},
        {"AlwaysSave", WalletSaveBehaviour::AlwaysSave},
    }};
    return names;
}

}  // namespace corvane::configs
