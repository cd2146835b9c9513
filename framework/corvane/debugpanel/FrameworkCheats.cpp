/*
 * Adds the wallet and save controls to debug tabs. The button actions return a line of text on
 * success and throw `std::invalid_argument` for a request they refuse. They capture references to
 * the controls beside them and read the values at the press, so a tab must keep its controls at
 * fixed addresses for as long as the actions exist. Both wallet buttons end in ChangeBalance,
 * while the save buttons first check that the store they need is there.
 */
#include "framework/corvane/debugpanel/FrameworkCheats.h"

#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/prefs/Preferences.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "framework/corvane/currencies/CurrencyErrors.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/debugpanel/DebugPanel.h"
#include "framework/corvane/saves/SaveDebug.h"
#include "framework/corvane/saves/SaveFiles.h"
#include "framework/corvane/wallet/Wallet.h"

namespace corvane::debugpanel {

namespace {

/// The transactions' info: a cheat is told apart from play in the wallet's history.
constexpr const char* kCheatInfo = "Debug panel";

// The stream's default of 6 digits would show 1234567 as 1.23457e+06. With 15 it prints in full,
// and 0.1 still prints as 0.1 without a binary tail.
std::string CheatNumberText(double value) {
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

}  // namespace

std::string ChangeBalance(wallet::IWallet& wallet, const currencies::MoneyFactory& money,
                          const std::string& currency, int change) {
    const currencies::ICurrencyType* found = nullptr;
    // An unknown currency is turned into the exception type used for the other refusals, so
    // callers handle one type.
    try {
        found = &money.TypeOf(currency);
    } catch (const currencies::CurrencyNotFoundError&) {
        throw std::invalid_argument("No currency named '" + currency + "' is registered");
    }
    const currencies::ICurrencyType& type = *found;
    if (change == 0)
        throw std::invalid_argument("Type an amount other than 0");
    // Needed only for the refusal text below, for example "Cannot remove 100 Coins: the balance is
    // 50".
    const double before = wallet.GetAmountOf(type);
    if (change > 0) {
        wallet.Add(money.Create(type, change), kCheatInfo);
    } else {
        // Converted before negating: the lowest int has no positive int counterpart, but as a
        // double it becomes 2147483648 exactly.
        const currencies::Money price = money.Create(type, -static_cast<double>(change));
        if (!wallet.TrySpend(price, kCheatInfo)) {
            throw std::invalid_argument("Cannot remove " + CheatNumberText(price.Amount()) + " " +
                                        currency + ": the balance is " + CheatNumberText(before));
        }
    }
    // std::to_string writes the minus itself, so only a gain needs a sign added. The balance is
    // read again after the transaction: 50 plus 100 gives "Coins +100: balance 150".
    return currency + " " + (change > 0 ? "+" : "") + std::to_string(change) + ": balance " +
           CheatNumberText(wallet.GetAmountOf(type));
}

void AddWalletCheats(DebugTab& tab, std::shared_ptr<wallet::IWallet> wallet,
                     std::shared_ptr<currencies::MoneyFactory> money,
                     std::shared_ptr<configs::WalletConfig> config) {
    tab.AddHeading("Wallet");
    // The names are collected on each call, so the list follows the configuration's current
    // content.
    DebugChoice& currency = tab.AddChoice("Currency", [config] {
        std::vector<std::string> names;
        for (const auto& [name, balance] : config->Defaults.Currencies)
            names.push_back(name);
        return names;
    });
    DebugNumber& amount = tab.AddNumber("Amount", 100, 100);
    // Evaluated whenever the tab is drawn, so the balance follows play. With nothing to choose it
    // returns before looking up a currency.
    tab.AddText([wallet, money, &currency] {
        const std::string name = currency.Chosen();
        if (name.empty())
            return std::string("No currency registered");
        return "Balance: " + CheatNumberText(wallet->GetAmountOf(money->TypeOf(name)));
    });
    tab.AddButton("Add", [wallet, money, &currency, &amount] {
        return ChangeBalance(*wallet, *money, currency.Chosen(), amount.value);
    });
    tab.AddButton(
        "Remove",
        [wallet, money, &currency, &amount] {
            // Negating the lowest int would overflow, so it is refused before the call below. A
            // negative amount reverses the button: removing -100 adds 100.
            if (amount.value == std::numeric_limits<int>::min())
                throw std::invalid_argument("The amount is out of range");
            return ChangeBalance(*wallet, *money, currency.Chosen(), -amount.value);
        },
        true);
}

void AddSaveActions(DebugTab& tab, std::shared_ptr<engine::Preferences> preferences,
                    std::shared_ptr<saves::SaveFiles> files) {
    // The check runs at the press, not while the tab is built, and throws before anything is
    // deleted.
    auto needPreferences = [preferences]() -> engine::Preferences& {
        if (!preferences)
            throw std::invalid_argument("This run has no preference store");
        return *preferences;
    };
    // An empty folder counts as no save file, just like a null pointer.
    auto needFiles = [files]() -> const saves::SaveFiles& {
        if (!files || files->folder.empty())
            throw std::invalid_argument("This run keeps its saves in memory only");
        return *files;
    };
    tab.AddHeading("Without quitting, the next save writes the running game again.");
    DebugFlag& quit = tab.AddFlag("Quit afterwards", false);
    // Both stores are checked while the arguments are evaluated, so if either is missing neither
    // is touched.
    tab.AddButton("Reset all saves", [needPreferences, needFiles, &quit] {
        saves::ResetAllSaves(needPreferences(), needFiles(), quit.value);
        return std::string("Preferences and save file deleted");
    });
    tab.AddButton("Clear preferences", [needPreferences, &quit] {
        saves::ClearPreferences(needPreferences(), quit.value);
        return std::string("Preferences deleted");
    });
    tab.AddButton("Clear save file", [needFiles, &quit] {
        saves::ClearSaveFile(needFiles(), quit.value);
        return std::string("Save file deleted");
    });
    tab.AddButton("Quit", [] {
        saves::QuitApplication();
        return std::string("Quitting");
    });
}

}  // namespace corvane::debugpanel
