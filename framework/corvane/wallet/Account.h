#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/saves/SaveComponent.h"
#include "framework/corvane/saves/SaveFieldChecks.h"

namespace corvane::wallet {

enum class TransactionType : int32_t { Received = 0, Spend = 1 };

/// One change of a balance: `Amount` is positive when received, the negated price when spent.
struct Transaction {
    std::string Info;
    TransactionType Type = TransactionType::Received;
    currencies::Amount Amount;
};

/// Fired after every change of an account.
struct TransactionCompleted {
    const currencies::ICurrencyType* Type = nullptr;
    currencies::Amount Value;       // the balance after the change
    currencies::Amount TotalSpent;  // lifetime spending after the change
    wallet::Transaction Transaction;
};

struct AccountSave {
    std::string Type;
    double Amount = 0.0;
    double Spent = 0.0;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Type", &AccountSave::Type);
        f.Field("Amount", &AccountSave::Amount, saves::NonNegative{});
        f.Field("Spent", &AccountSave::Spent, saves::NonNegative{});
    }
};

/// Save record "Wallet": every account.
struct WalletSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponent = "Wallet";
    std::vector<AccountSave> Accounts;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Accounts", &WalletSave::Accounts);
    }
};

/// The balance and lifetime spending of one currency.
class Account {
public:
    Account(std::shared_ptr<engine::SignalBus> bus, const currencies::ICurrencyType& currency,
            int32_t amount);
    /// Throws CurrencyNotFoundError when the record names an unregistered currency.
    Account(std::shared_ptr<engine::SignalBus> bus, const AccountSave& save,
            const currencies::MoneyFactory& factory);

    const currencies::ICurrencyType& Currency() const { return *currency_; }
    currencies::Amount Amount() const { return amount_; }
    currencies::Amount Spent() const { return spent_; }
    bool CanSpent(currencies::Amount amount) const { return amount <= amount_; }

    /// Both throw CurrencyError, changing nothing, for money of another currency.
    void Add(const currencies::Money& money, const std::string& info);
    void Spend(const currencies::Money& money, const std::string& info);

    AccountSave ToSave() const;

private:
    void CheckCurrency(const currencies::Money& money) const;
    void Announce(const std::string& info, TransactionType type, currencies::Amount change);

    std::shared_ptr<engine::SignalBus> bus_;
    const currencies::ICurrencyType* currency_;
    currencies::Amount amount_;
    currencies::Amount spent_;
};

class IAccountFactory {
public:
    virtual ~IAccountFactory() = default;
    virtual std::unique_ptr<Account> Create(const AccountSave& save) = 0;
    virtual std::unique_ptr<Account> Create(const currencies::ICurrencyType& currency,
                                            int32_t amount) = 0;
};

/// Builds accounts wired to the program's signal bus and money factory.
class AccountFactory : public IAccountFactory {
public:
    void Inject(std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<currencies::MoneyFactory> moneyFactory) {
        bus_ = std::move(bus);
        moneyFactory_ = std::move(moneyFactory);
    }
    std::unique_ptr<Account> Create(const AccountSave& save) override {
        return std::make_unique<Account>(bus_, save, *moneyFactory_);
    }
    std::unique_ptr<Account> Create(const currencies::ICurrencyType& currency,
                                    int32_t amount) override {
        return std::make_unique<Account>(bus_, currency, amount);
    }

private:
    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<currencies::MoneyFactory> moneyFactory_;
};

}  // namespace corvane::wallet
