/*
 * Builds a wallet by hand for tests, without a container. WalletParts creates the collaborators as
 * members, registers two currencies, subscribes to the transaction signal, sets 100 coins as the
 * configured default and then builds the wallet. From there a test changes the wallet and reads
 * the outcome from three places: its balances, the recorded signals and the number of save
 * requests. The default coins are not in the wallet until the test calls PrepareInitial.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/saves/SaveablesRegistry.h"
#include "framework/corvane/wallet/Wallet.h"

namespace wallettest {

using namespace corvane::currencies;
using namespace corvane::wallet;
using corvane::configs::WalletConfig;

class WalletCoin : public CurrencyType<WalletCoin> {
public:
    std::string Name() const override { return "Coin"; }
};

class WalletGem : public CurrencyType<WalletGem> {
public:
    std::string Name() const override { return "Gem"; }
};

class WalletCountingScheduler : public corvane::saves::ISaveScheduler {
public:
    void ScheduleSave() override { ++requests; }
    // Counts requests and saves nothing, so a test can set it back to 0 and compare exact numbers.
    int requests = 0;
};

/// A wallet wired by hand: coin and gem registered, every signal recorded.
struct WalletParts {
    WalletParts() {
        factory->Register<WalletCoin>();
        factory->Register<WalletGem>();
        bus->DeclareSignal<TransactionCompleted>();
        subscription = bus->Subscribe<TransactionCompleted>(
            [this](const TransactionCompleted& s) { signals.push_back(s); });
        config->Defaults.Currencies = {{"Coin", 100}};
        wallet = MakeWallet();
    }

    // Each call builds a separate wallet with its own AccountFactory but on the same bus, config,
    // scheduler and registry. Initialize comes last because Inject supplies what the wallet works
    // with.
    std::shared_ptr<Wallet> MakeWallet() {
        auto accounts = std::make_shared<AccountFactory>();
        accounts->Inject(bus, factory);
        auto made = std::make_shared<Wallet>();
        made->Inject(accounts, config, factory, scheduler, registry);
        made->Initialize();
        return made;
    }

    Money Coins(double amount) const { return Money(WalletCoin::Instance(), Amount(amount)); }
    Money Gems(double amount) const { return Money(WalletGem::Instance(), Amount(amount)); }
    // Reads the member wallet only; query a second wallet from MakeWallet directly.
    double Balance(const ICurrencyType& type) const { return wallet->GetAmountOf(type).value; }

    // The default initializers run before the constructor body, which already uses factory, bus
    // and config.
    std::shared_ptr<MoneyFactory> factory = std::make_shared<MoneyFactory>();
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<WalletConfig> config = std::make_shared<WalletConfig>();
    std::shared_ptr<WalletCountingScheduler> scheduler =
        std::make_shared<WalletCountingScheduler>();
    std::shared_ptr<corvane::saves::SaveablesRegistry> registry =
        std::make_shared<corvane::saves::SaveablesRegistry>();
    std::vector<TransactionCompleted> signals;
    engine::Subscription subscription;
    std::shared_ptr<Wallet> wallet;
};

class WalletFixture : public testing::Test, protected WalletParts {};

}  // namespace wallettest
