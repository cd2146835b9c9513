#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/corvane/wallet/Wallet.h"

namespace corvane::wallet {

class IBackpack {
public:
    virtual ~IBackpack() = default;
    /// Raised with the currency and its new amount after every change of an entry.
    virtual engine::Event<const currencies::Money&>& OnUpdate() = 0;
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

    engine::Event<const currencies::Money&>& OnUpdate() override { return onUpdate_; }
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
    engine::Event<const currencies::Money&> onUpdate_;
};

}  // namespace corvane::wallet
