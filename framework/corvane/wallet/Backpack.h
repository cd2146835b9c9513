#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/corvane/wallet/Wallet.h"

namespace corvane::wallet {

class IBackpack {
public:
    using UpdateListener = std::function<void(const currencies::Money&)>;
    virtual ~IBackpack() = default;
    /// Returns an id for `RemoveOnUpdate`.
    virtual int AddOnUpdate(UpdateListener listener) = 0;
    virtual void RemoveOnUpdate(int id) = 0;
    virtual void Add(const currencies::Money& money) = 0;
    /// Stores an entry of 0 for a currency not seen yet.
    virtual currencies::Amount GetAmountOf(const currencies::ICurrencyType& currency) = 0;
    virtual bool HasAmountOf(const currencies::Money& money) = 0;
    virtual bool TrySpend(const currencies::Money& money) = 0;
    virtual std::vector<currencies::Money> GetContent() const = 0;
    /// Empties the backpack, crediting its content to the wallet when `applyContents`.
    virtual std::vector<currencies::Money> Refresh(bool applyContents) = 0;
};

/// The unsaved purse of one battle's earnings.
class Backpack : public IBackpack {
public:
    static constexpr const char* Info = "Backpack";

    void Inject(std::shared_ptr<IWallet> wallet) { wallet_ = std::move(wallet); }

    int AddOnUpdate(UpdateListener listener) override;
    void RemoveOnUpdate(int id) override;
    void Add(const currencies::Money& money) override;
    currencies::Amount GetAmountOf(const currencies::ICurrencyType& currency) override;
    bool HasAmountOf(const currencies::Money& money) override;
    bool TrySpend(const currencies::Money& money) override;
    std::vector<currencies::Money> GetContent() const override;
    std::vector<currencies::Money> Refresh(bool applyContents) override;

private:
    struct Entry {
        const currencies::ICurrencyType* currency;
        currencies::Amount amount;
    };
    void Store(const currencies::ICurrencyType& currency, currencies::Amount amount);
    void RaiseUpdate(const currencies::Money& money);

    std::shared_ptr<IWallet> wallet_;
    std::map<std::string, Entry> accounts_;
    std::map<int, UpdateListener> listeners_;
    int nextListener_ = 0;
};

}  // namespace corvane::wallet
