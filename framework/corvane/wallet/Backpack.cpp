/*
 * Holds amounts per currency name, apart from the wallet, until `Refresh` empties them and
 * optionally credits them to it. Changes are stored before the update event is raised, so a
 * handler that reads the backpack sees the new amount.
 */
#include "framework/corvane/wallet/Backpack.h"

namespace corvane::wallet {

void Backpack::RaiseUpdate(const currencies::Money& money) {
    onUpdate_.Invoke(money);
}

void Backpack::Store(const currencies::ICurrencyType& currency, currencies::Amount amount) {
    accounts_.insert_or_assign(currency.Name(), Entry{&currency, amount});
}

// Not a pure read: an unseen currency gains an entry of 0, so even a refused `TrySpend` makes it
// appear in `GetContent`.
currencies::Amount Backpack::GetAmountOf(const currencies::ICurrencyType& currency) {
    auto found = accounts_.find(currency.Name());
    if (found != accounts_.end())
        return found->second.amount;
    Store(currency, 0);
    return 0;
}

void Backpack::Add(const currencies::Money& money) {
    const currencies::Amount amount = GetAmountOf(money.Type()) + money.Amount();
    Store(money.Type(), amount);
    RaiseUpdate(currencies::Money(money.Type(), amount));
}

// An amount equal to the price is enough.
bool Backpack::HasAmountOf(const currencies::Money& money) {
    return GetAmountOf(money.Type()) >= money.Amount();
}

bool Backpack::TrySpend(const currencies::Money& money) {
    if (!HasAmountOf(money))
        return false;
    const currencies::Amount amount = GetAmountOf(money.Type()) - money.Amount();
    Store(money.Type(), amount);
    RaiseUpdate(currencies::Money(money.Type(), amount));
    return true;
}

std::vector<currencies::Money> Backpack::GetContent() const {
    std::vector<currencies::Money> content;
    for (const auto& [name, entry] : accounts_)
        content.emplace_back(*entry.currency, entry.amount);
    return content;
}

std::vector<currencies::Money> Backpack::Refresh(bool applyContents) {
    // Copied before the clear, because the loop below and the caller still need the amounts.
    std::vector<currencies::Money> content = GetContent();
    accounts_.clear();
    if (applyContents) {
        for (const currencies::Money& money : content) {
            wallet_->Add(money, Info);
            // The entry is already gone, so listeners are told 0 rather than the amount handed
            // over.
            RaiseUpdate(currencies::Money(money.Type(), 0));
        }
    }
    return content;
}

}  // namespace corvane::wallet
