/*
 * Keeps one account per currency name and routes earning and spending through it, asking for a
 * save afterwards when the configured behaviour calls for one. Saving and loading convert the
 * whole account map to and from a list of records.
 */
#include "framework/corvane/wallet/Wallet.h"

namespace corvane::wallet {

// Reads without creating: a currency with no account counts as a default amount, and the map stays
// untouched.
currencies::Amount Wallet::GetAmountOf(const currencies::ICurrencyType& type) const {
    auto found = accounts_.find(type.Name());
    return found == accounts_.end() ? currencies::Amount() : found->second->Amount();
}

// `operator[]` inserts an empty pointer for a new name, which is then filled with an account of 0.
Account& Wallet::AccountOf(const currencies::ICurrencyType& type) {
    auto& account = accounts_[type.Name()];
    if (!account)
        account = accountFactory_->Create(type, 0);
    return *account;
}

void Wallet::Add(const currencies::Money& money, const std::string& info) {
    AccountOf(money.Type()).Add(money, info);
    TrySave(TransactionType::Received);
}

bool Wallet::CanSpend(const currencies::Money& money) const {
    return GetAmountOf(money.Type()) >= money.Amount();
}

bool Wallet::TrySpend(const currencies::Money& money, const std::string& info) {
    Account& account = AccountOf(money.Type());
    // Must come before `Spend`, which does not check the balance itself. A refusal fires no signal
    // and asks for no save.
    if (!account.CanSpent(money.Amount()))
        return false;
    account.Spend(money, info);
    TrySave(TransactionType::Spend);
    return true;
}

void Wallet::TrySave(TransactionType type) {
    using configs::WalletSaveBehaviour;
    // Under `SaveOnlyAfterSpent`, earning 50 schedules nothing, but the next spend does, and that
    // save includes the 50 because `Serialize` writes every account.
    const WalletSaveBehaviour behaviour = config_->Defaults.SaveBehaviour;
    if (behaviour == WalletSaveBehaviour::AlwaysSave ||
        (behaviour == WalletSaveBehaviour::SaveOnlyAfterSpent && type == TransactionType::Spend))
        ScheduleSave();
}

std::shared_ptr<const WalletSave> Wallet::PrepareInitialSave() {
    auto save = std::make_shared<WalletSave>();
    for (const auto& [name, amount] : config_->Defaults.Currencies)
        save->Accounts.push_back(AccountSave{name, static_cast<double>(amount), 0.0});
    return save;
}

std::shared_ptr<const WalletSave> Wallet::Serialize() {
    auto save = std::make_shared<WalletSave>();
    for (const auto& [name, account] : accounts_)
        save->Accounts.push_back(account->ToSave());
    return save;
}

void Wallet::Deserialize(const WalletSave& save, saves::DateTime) {
    // Built aside first: a record naming an unknown currency leaves the wallet as it was.
    std::map<std::string, std::unique_ptr<Account>> loaded;
    for (const AccountSave& record : save.Accounts) {
        auto account = accountFactory_->Create(record);
        // If two records name the same currency, the later one replaces the earlier.
        loaded[account->Currency().Name()] = std::move(account);
    }
    accounts_ = std::move(loaded);
}

}  // namespace corvane::wallet
