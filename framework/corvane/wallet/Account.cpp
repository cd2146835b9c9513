/*
 * Keeps one currency's balance and lifetime spending, and fires a signal on the bus after each
 * change. `Add` and `Spend` first check the currency, then update the totals, then announce, so a
 * listener receives figures that already include the change. Construction, from a save record or a
 * plain amount, fires nothing.
 */
#include "framework/corvane/wallet/Account.h"

#include "framework/corvane/currencies/CurrencyErrors.h"

namespace corvane::wallet {

Account::Account(std::shared_ptr<engine::SignalBus> bus, const currencies::ICurrencyType& currency,
                 int32_t amount)
    : bus_(std::move(bus)), currency_(&currency), amount_(amount) {}

Account::Account(std::shared_ptr<engine::SignalBus> bus, const AccountSave& save,
                 const currencies::MoneyFactory& factory)
    : bus_(std::move(bus)),
      currency_(&factory.TypeOf(save.Type)),
      amount_(save.Amount),
      spent_(save.Spent) {}

void Account::CheckCurrency(const currencies::Money& money) const {
    // Compares addresses, not names: money must refer to the very same currency object the account
    // was built with.
    if (&money.Type() != currency_)
        throw currencies::CurrencyError("Can not operate with currency of type " +
                                        money.Type().Name() +
                                        ". Account currency type: " + currency_->Name());
}

void Account::Add(const currencies::Money& money, const std::string& info) {
    CheckCurrency(money);
    amount_ = amount_ + money.Amount();
    Announce(info, TransactionType::Received, money.Amount());
}

// The balance is not checked here; callers ask `CanSpent` first. From a balance of 100 with 0
// spent, spending 30 leaves 70 and 30, announced with a change of -30.
void Account::Spend(const currencies::Money& money, const std::string& info) {
    CheckCurrency(money);
    amount_ = amount_ - money.Amount();
    spent_ = spent_ + money.Amount();
    Announce(info, TransactionType::Spend, currencies::Amount(-money.Amount().value));
}

void Account::Announce(const std::string& info, TransactionType type, currencies::Amount change) {
    bus_->Fire(TransactionCompleted{currency_, amount_, spent_, Transaction{info, type, change}});
}

AccountSave Account::ToSave() const {
    return AccountSave{currency_->Name(), amount_, spent_};
}

}  // namespace corvane::wallet
