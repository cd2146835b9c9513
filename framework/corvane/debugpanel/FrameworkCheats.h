#pragma once

#include <memory>
#include <string>

namespace engine {
class Preferences;
}
namespace corvane::configs {
class WalletConfig;
}
namespace corvane::currencies {
class MoneyFactory;
}
namespace corvane::saves {
struct SaveFiles;
}
namespace corvane::wallet {
class IWallet;
}

namespace corvane::debugpanel {

class DebugTab;

/// Changes the balance of `currency` by `change` through the wallet's own transactions
/// (received for a gain, spent for a loss), so its signal and saving behave as in play. Returns
/// what it did; throws `std::invalid_argument`, changing nothing, for 0, a loss beyond the
/// balance or an unregistered currency.
std::string ChangeBalance(wallet::IWallet& wallet, const currencies::MoneyFactory& money,
                          const std::string& currency, int change);

/// A choice of the wallet's currencies (those of its configured defaults), an amount and
/// "Add" / "Remove" buttons.
void AddWalletCheats(DebugTab& tab, std::shared_ptr<wallet::IWallet> wallet,
                     std::shared_ptr<currencies::MoneyFactory> money,
                     std::shared_ptr<configs::WalletConfig> config);

/// The save debug actions, each with an optional quit afterwards. Either store may be missing
/// (a run without a data folder); its actions then say so and do nothing.
void AddSaveActions(DebugTab& tab, std::shared_ptr<engine::Preferences> preferences,
                    std::shared_ptr<saves::SaveFiles> files);

}  // namespace corvane::debugpanel
