/*
 * Provides test doubles for the wallet and the level provider, and a fixture that joins the wallet
 * to the real coin services. A kill fired on the bus reaches the kill reward, which prices it from
 * the config and adds money to the backpack; the backpack's update is then recorded in updates.
 * Emptying the backpack credits the recording wallet, where tests read balances and infos. The
 * constructor does the wiring, and derived fixtures fill in the prices.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ManualEngine.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/coins/EnemyKillReward.h"
#include "game/bowhold/coins/LevelCoinsProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"

namespace coinstest {

using corvane::currencies::Money;

/// A wallet that keeps one balance per currency name and the info of every credit.
class RecordingWallet : public corvane::wallet::IWallet {
public:
    corvane::currencies::Amount GetAmountOf(
        const corvane::currencies::ICurrencyType& type) const override {
        // A lookup with find keeps the query from creating an entry; an unknown currency counts as
        // 0.
        auto found = balances.find(type.Name());
        return found == balances.end() ? 0.0 : found->second;
    }
    void Add(const Money& money, const std::string& info) override {
        // A currency seen for the first time starts at 0, and repeated credits add up.
        balances[money.Type().Name()] += money.Amount().value;
        infos.push_back(info);
    }
    bool CanSpend(const Money& money) const override {
        return GetAmountOf(money.Type()) >= money.Amount();
    }
    bool TrySpend(const Money&, const std::string&) override { return false; }

    std::map<std::string, double> balances;
    std::vector<std::string> infos;
};

/// Levels numbered from 1, each with its own config; `MoveToNext` goes to the next one.
class NumberedLevels : public game::levelbased::ILevelProvider {
public:
    // Needs at least one config, since moving to level 1 throws on an empty list.
    explicit NumberedLevels(std::vector<game::configs::LevelConfig> configs) {
        for (auto& config : configs)
            configs_.push_back(std::make_shared<game::configs::LevelConfig>(std::move(config)));
        MoveTo(1);
    }
    int CurrentLevelNumber() const override { return current_->LevelNumber; }
    std::shared_ptr<game::levelbased::Level> CurrentLevel() const override { return current_; }
    void MoveToNext() override { MoveTo(current_->LevelNumber + 1); }
    void MoveTo(int levelNumber) override { current_ = GetLevelByNumber(levelNumber); }
    std::shared_ptr<game::levelbased::Level> GetLevelByNumber(int levelNumber) override {
        // Each call makes a new Level but shares the stored config, so a change made through
        // Config shows in other Level objects of that number.
        auto level = std::make_shared<game::levelbased::Level>();
        level->LevelNumber = levelNumber;
        // Level 1 is at index 0. Level 0 or a number past the end makes at() throw, and MoveTo
        // then keeps the current level.
        level->Config = configs_.at(static_cast<size_t>(levelNumber - 1));
        return level;
    }

private:
    std::vector<std::shared_ptr<game::configs::LevelConfig>> configs_;
    std::shared_ptr<game::levelbased::Level> current_;
};

/// The coin services wired by hand on a manual engine: the coin registered, a backpack over a
/// recording wallet, the kill reward listening, every backpack update recorded.
class CoinsTest : public enginetest::ManualEngineTest {
protected:
    CoinsTest() {
        factory->Register<game::bowhold::Coin>();
        bus->DeclareSignal<game::bowhold::EnemyDied>();
        backpack->Inject(wallet);
        killReward->Inject(bus, config, backpack, factory);
        // Coin type, signal and wallet are set up above, so they are ready when the kill reward
        // starts to listen.
        killReward->Initialize();
        updateSubscription = backpack->OnUpdate().Subscribe(
            [this](const Money& m) { updates.push_back(m.Amount().value); });
    }

    void Kill(const std::string& unitType) { bus->Fire(game::bowhold::EnemyDied{unitType}); }
    double BackpackCoins() const {
        return backpack->GetAmountOf(game::bowhold::Coin::Instance()).value;
    }

    std::shared_ptr<corvane::currencies::MoneyFactory> factory =
        std::make_shared<corvane::currencies::MoneyFactory>();
    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<game::configs::CoinRewardConfig> config =
        std::make_shared<game::configs::CoinRewardConfig>();
    std::shared_ptr<RecordingWallet> wallet = std::make_shared<RecordingWallet>();
    std::shared_ptr<corvane::wallet::Backpack> backpack =
        std::make_shared<corvane::wallet::Backpack>();
    std::shared_ptr<game::bowhold::EnemyKillReward> killReward =
        std::make_shared<game::bowhold::EnemyKillReward>();
    // Built from backpack and factory, so it must stay declared after both.
    std::shared_ptr<game::bowhold::LevelCoinsProvider> coinsProvider =
        std::make_shared<game::bowhold::LevelCoinsProvider>(backpack, factory);
    std::vector<double> updates;
    // Declared after updates and therefore destroyed before the vector its callback writes to.
    engine::Subscription updateSubscription;
};

}  // namespace coinstest
