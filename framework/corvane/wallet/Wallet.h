#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/corvane/configs/WalletConfig.h"
#include "framework/corvane/saves/SaveableComponent.h"
#include "framework/corvane/wallet/Account.h"

namespace corvane::wallet {

class IWallet {
public:
    virtual ~IWallet() = default;
    /// 0 when the currency has no account; creates none.
    virtual currencies::Amount GetAmountOf(const currencies::ICurrencyType& type) const = 0;
    virtual void Add(const currencies::Money& money, const std::string& info) = 0;
    virtual bool CanSpend(const currencies::Money& money) const = 0;
    /// All or nothing: false, with no change, when the balance is below the price.
    virtual bool TrySpend(const currencies::Money& money, const std::string& info) = 0;
};

/// The player's accounts, saved as the record "Wallet"; a new player starts with the configured
/// balances.
class Wallet : public IWallet, public saves::SaveableComponent<WalletSave> {
public:
    using Interfaces = engine::InterfaceList<IWallet>;

    void Inject(std::shared_ptr<IAccountFactory> accountFactory,
                std::shared_ptr<configs::WalletConfig> config,
                std::shared_ptr<currencies::MoneyFactory> moneyFactory,
                std::shared_ptr<saves::ISaveScheduler> saveScheduler,
                std::shared_ptr<saves::ISaveablesRegistry> saveablesRegistry) {
        accountFactory_ = std::move(accountFactory);
        config_ = std::move(config);
        moneyFactory_ = std::move(moneyFactory);
        SaveableComponent::Inject(std::move(saveScheduler), std::move(saveablesRegistry));
    }

    currencies::Amount GetAmountOf(const currencies::ICurrencyType& type) const override;
    void Add(const currencies::Money& money, const std::string& info) override;
    bool CanSpend(const currencies::Money& money) const override;
    bool TrySpend(const currencies::Money& money, const std::string& info) override;

    std::shared_ptr<const WalletSave> Serialize() override;
    void Deserialize(const WalletSave& save, saves::DateTime lastSaveTime) override;

protected:
    std::shared_ptr<const WalletSave> PrepareInitialSave() override;

private:
    Account& AccountOf(const currencies::ICurrencyType& type);
    void TrySave(TransactionType type);

    std::shared_ptr<IAccountFactory> accountFactory_;
    std::shared_ptr<configs::WalletConfig> config_;
    std::shared_ptr<currencies::MoneyFactory> moneyFactory_;
    // Keyed by currency name so the saved order does not depend on addresses.
    std::map<std::string, std::unique_ptr<Account>> accounts_;
};

}  // namespace corvane::wallet
