/*
 * Looks up a currency's sprite path by an exact, case-sensitive name match; the returned reference
 * points into `icons`, so it lasts only while that vector stays unchanged.
 */
#include "framework/corvane/wallet/WalletIcons.h"

#include "framework/corvane/currencies/CurrencyType.h"

namespace corvane::wallet {

const std::string& WalletIcons::IconByType(const currencies::ICurrencyType& currency) const {
    const std::string name = currency.Name();
    for (const TypedIcon& entry : icons) {
        if (entry.type == name)
            return entry.icon;
    }
    throw WalletIconError("No wallet icon for currency \"" + name + "\"");
}

}  // namespace corvane::wallet
