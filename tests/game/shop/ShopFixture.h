/*
 * Sets up the real Shop and price provider over in-memory fakes. ShopTest binds the fakes into a
 * container, builds it, resolves the shop and records the shop's signals in vectors. The fakes are
 * shared with the container, so a test steers the shop by changing their public fields, such as
 * wallet->coins or levels->number, and reads the outcome from the same objects. The constructor
 * registers no items, so Offer has to come before a purchase.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/MoneyFactory.h"
#include "framework/corvane/wallet/Account.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/installer/Coin.h"
#include "game/bowhold/shop/ItemFactory.h"
#include "game/bowhold/shop/ItemPriceProvider.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopSignals.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levels/FixedLevelProvider.h"

namespace shoptest {

using corvane::currencies::Money;
using game::configs::BoosterType;

/// A one-currency wallet that spends all or nothing and records every transaction's info.
/// With `announceTo` set it fires `TransactionCompleted` there after each change;
/// `duringSpend` runs inside a successful charge, as a listener of the payment would.
class CoinWallet : public corvane::wallet::IWallet {
public:
    corvane::currencies::Amount GetAmountOf(
        const corvane::currencies::ICurrencyType&) const override {
        // The currency asked for is ignored; there is one balance.
        return coins;
    }
    void Add(const Money& money, const std::string& info) override {
        coins += money.Amount().value;
        infos.push_back(info);
        // Announced after the balance has changed, so the signal carries the new total.
        Announce(money);
    }
    // The exact price is enough: 100 coins pay for 100, and 99 do not.
    bool CanSpend(const Money& money) const override { return coins >= money.Amount().value; }
    bool TrySpend(const Money& money, const std::string& info) override {
        // A refused charge leaves no info and sends no signal, so infos lists completed changes
        // only.
        if (!CanSpend(money))
            return false;
        coins -= money.Amount().value;
        infos.push_back(info);
        Announce(money);
        // Runs last, when the coins are taken and announced. An exception from it reaches the
        // caller with the coins still gone.
        if (duringSpend)
            duringSpend();
        return true;
    }

    double coins = 0;
    std::vector<std::string> infos;
    // Null by default, which keeps the wallet silent.
    std::shared_ptr<engine::SignalBus> announceTo;
    std::function<void()> duringSpend;

private:
    void Announce(const Money& money) {
        // The signal points at the money's currency type and does not copy it, so a listener that
        // keeps the pointer depends on that type staying alive.
        if (announceTo)
            announceTo->Fire(corvane::wallet::TransactionCompleted{&money.Type(), coins, {}, {}});
    }
};

/// Stacks by kind; a pack adds `packSize`; `failGrant` makes granting throw. Selecting toggles
/// a kind; past two kinds the oldest choice is dropped.
class FakeBoosters : public game::bowhold::IBoostersProvider {
public:
    int32_t CurrentAmountOf(BoosterType type) const override {
        // Looks up with find because [] would create an entry, and tests check that stacks is
        // empty after a failed purchase.
        auto found = stacks.find(type);
        return found == stacks.end() ? 0 : found->second;
    }
    void AddBoosters(BoosterType type, int32_t amount) override { stacks[type] += amount; }
    void AddPurchasedPack(BoosterType type) override {
        // Throws before the stack is touched, so a failed grant leaves nothing here to undo.
        if (failGrant)
            throw std::invalid_argument("stack full");
        stacks[type] += packSize;
    }
    // No lower bound: using a kind that has no stack leaves -1.
    void BoosterUsed(BoosterType type) override { --stacks[type]; }
    int32_t AmountToSelect() const override { return 2; }
    void TrySelectItem(BoosterType type) override {
        if (auto found = std::find(selected.begin(), selected.end(), type);
            found != selected.end()) {
            selected.erase(found);
            return;
        }
        // Appended first and trimmed after: with Mine and Barricade chosen, selecting Melee leaves
        // Barricade and Melee.
        selected.push_back(type);
        if (selected.size() > static_cast<size_t>(AmountToSelect()))
            selected.erase(selected.begin());
    }
    const std::vector<BoosterType>& SelectedBoosters() const override { return selected; }
    void ClearSelection() override { selected.clear(); }

    std::map<BoosterType, int32_t> stacks;
    std::vector<BoosterType> selected;
    // The same for every kind and not read from the configs, so a test that wants another pack
    // size sets it here.
    int32_t packSize = 2;
    bool failGrant = false;
};

using AtLevel = gametest::AtLevel;

/// The shop's services in a container over fakes: Mine costs 100 from level 1, Barricade 40
/// from level 5; every shop signal recorded. `bindMore` adds bindings before the container is
/// built.
class ShopTest {
public:
    explicit ShopTest(const std::function<void(engine::Container&)>& bindMore = {}) {
        // Registered before the container is built, so the currency is known to whatever is
        // resolved from it.
        money->Register<game::bowhold::Coin>();
        configs->BoosterConfig.BoosterSettings = {
            {BoosterType::Mine, 1.0f, 1, 0, 100, 2},
            {BoosterType::Barricade, 1.0f, 5, 0, 40, 1},
        };
        // The signals are declared before the shop is resolved and before the subscriptions below
        // are made.
        game::bowhold::DeclareShopSignals(*bus);
        container.Bind<engine::SignalBus>().FromInstance(bus);
        container.Bind<corvane::wallet::IWallet>().FromInstance(wallet);
        container.Bind<game::bowhold::IBoostersProvider>().FromInstance(boosters);
        container.Bind<game::levelbased::ILevelProvider>().FromInstance(levels);
        container.Bind<game::configs::BoosterConfigs>().FromInstance(configs);
        container.Bind<corvane::currencies::MoneyFactory>().FromInstance(money);
        container.Bind<game::bowhold::IItemPriceProvider>()
            .To<game::bowhold::ItemPriceProvider>()
            .AsSingle();
        container.Bind<game::bowhold::IShop>().To<game::bowhold::Shop>().AsSingle();
        // Called after the standard bindings and just before Build. The check is needed because
        // calling an empty std::function throws.
        if (bindMore)
            bindMore(container);
        container.Build();
        shop = container.Resolve<game::bowhold::IShop>();
        // The handlers capture this, so the fixture must stay where it was constructed and not be
        // copied or moved.
        subscriptions.push_back(bus->Subscribe<game::bowhold::ShopItemBought>(
            [this](const game::bowhold::ShopItemBought& s) {
                // Recorded as id and whole coins, such as "Mine 100"; the cast drops a fraction.
                bought.push_back(s.Id + " " + std::to_string(static_cast<int>(s.Price.Amount())));
            }));
        subscriptions.push_back(bus->Subscribe<game::bowhold::IItemUnlocked>(
            [this](const game::bowhold::IItemUnlocked& s) { unlocked.push_back(s.Type); }));
    }

    /// Registers a booster item for each id, in order.
    void Offer(std::vector<std::string> ids) {
        // The ids go through the real ItemFactory, with the rest of the group left at its
        // defaults.
        game::configs::ShopGroupConfig group;
        group.Items = std::move(ids);
        for (auto& item : game::bowhold::ItemFactory().GetItemsFor(group))
            shop->RegisterItem(item);
    }

    std::shared_ptr<engine::SignalBus> bus = std::make_shared<engine::SignalBus>();
    std::shared_ptr<CoinWallet> wallet = std::make_shared<CoinWallet>();
    std::shared_ptr<FakeBoosters> boosters = std::make_shared<FakeBoosters>();
    std::shared_ptr<AtLevel> levels = std::make_shared<AtLevel>();
    std::shared_ptr<game::configs::BoosterConfigs> configs =
        std::make_shared<game::configs::BoosterConfigs>();
    std::shared_ptr<corvane::currencies::MoneyFactory> money =
        std::make_shared<corvane::currencies::MoneyFactory>();
    engine::Container container;
    std::shared_ptr<game::bowhold::IShop> shop;
    std::vector<std::string> bought;
    std::vector<BoosterType> unlocked;
    // Declared last and so destroyed first, before the vectors its handlers write to.
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace shoptest
