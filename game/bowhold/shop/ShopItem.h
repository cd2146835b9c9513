#pragma once

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/currencies/Money.h"
#include "framework/corvane/wallet/Wallet.h"
#include "game/bowhold/boosters/IBoostersProvider.h"
#include "game/bowhold/shop/ItemPriceProvider.h"
#include "game/configs/BoosterConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

/// One thing the shop sells, known by its id.
class ShopItem {
public:
    explicit ShopItem(std::string id) : id_(std::move(id)) {}
    virtual ~ShopItem() = default;

    const std::string& Id() const { return id_; }
    const std::string& Name() const { return id_; }
    virtual corvane::currencies::Money Price() const = 0;
    virtual bool AvailableToBuy() const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual int UnlockLevel() const = 0;
    virtual int CurrentAmount() const = 0;
    /// Takes the price and grants the item; false, with nothing changed, when the wallet
    /// refuses.
    virtual bool GiveToPlayer() = 0;
    virtual void Select() = 0;
    /// Gives the item its services; the shop calls it on registration.
    virtual void InjectFrom(engine::Container& container) = 0;

private:
    std::string id_;
};

/// The booster kind a shop item id names; throws `std::invalid_argument` for another id.
configs::BoosterType BoosterTypeNamed(const std::string& id);

/// A pack of one booster kind; the id is the kind's name.
class BoosterItem : public ShopItem {
public:
    /// Throws `std::invalid_argument` when `id` names no booster kind.
    explicit BoosterItem(std::string id);

    void Inject(std::shared_ptr<corvane::wallet::IWallet> wallet,
                std::shared_ptr<IItemPriceProvider> prices,
                engine::Optional<IBoostersProvider> boosters,
                std::shared_ptr<configs::BoosterConfigs> configs,
                std::shared_ptr<levelbased::ILevelProvider> levels,
                std::shared_ptr<engine::SignalBus> bus) {
        wallet_ = std::move(wallet);
        prices_ = std::move(prices);
        boosters_ = std::move(boosters.value);
        configs_ = std::move(configs);
        levels_ = std::move(levels);
        bus_ = std::move(bus);
    }

    configs::BoosterType Type() const { return type_; }
    corvane::currencies::Money Price() const override { return prices_->GetPrice(type_); }
    bool AvailableToBuy() const override { return wallet_->CanSpend(Price()); }
    bool IsSelected() const override;
    bool IsUnlocked() const override { return levels_->CurrentLevelNumber() >= UnlockLevel(); }
    int UnlockLevel() const override { return configs_->BoosterConfig.Get(type_).Level; }
    int CurrentAmount() const override { return Boosters().CurrentAmountOf(type_); }
    bool GiveToPlayer() override;
    void Select() override { Boosters().TrySelectItem(type_); }
    void InjectFrom(engine::Container& container) override { container.Inject(*this); }

private:
    /// Throws `std::logic_error` while no booster inventory is bound.
    IBoostersProvider& Boosters() const;

    configs::BoosterType type_;
    std::shared_ptr<corvane::wallet::IWallet> wallet_;
    std::shared_ptr<IItemPriceProvider> prices_;
    std::shared_ptr<IBoostersProvider> boosters_;
    std::shared_ptr<configs::BoosterConfigs> configs_;
    std::shared_ptr<levelbased::ILevelProvider> levels_;
    std::shared_ptr<engine::SignalBus> bus_;
};

}  // namespace game::bowhold
