#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class IShop;
class ShopItem;
class UiBlocker;

/// Buys one pack of its item when pressed. Shown exactly while it is allowed to be, the item is
/// unlocked and its stack is empty; interactable exactly while the item is affordable. A press
/// holds the `UiBlocker` until the purchase has ended, however it ends.
class BuyButton : public engine::Component {
public:
    /// The pressed control; its interactable flag follows the item's affordability.
    engine::Handle<engine::Button> button;

    void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<UiBlocker> blocker);

    /// Takes `item`, updates the state and makes presses of `button` buy it. Throws
    /// `std::invalid_argument` for a null item.
    virtual void Init(std::shared_ptr<ShopItem> item);
    /// `isAvailable` false hides the button whatever the item's state (a battle button on
    /// cooldown); the value holds for the updates that wallet changes bring until the next call.
    void UpdateState(bool isAvailable);
    void CheckState() { UpdateState(true); }
    /// Updates the state with the availability last given.
    void RefreshState() { UpdateState(isAvailable_); }

    /// Null before `Init`.
    const std::shared_ptr<ShopItem>& Item() const { return item_; }
    /// Whether the last state update showed the button.
    bool IsShown() const;
    /// The press: buys the item when affordable, then updates the state. Ignored before `Init`.
    void Buy();

    template <typename F>
    static void DescribeBuyButton(F& f) {
        f.Field("button", &BuyButton::button);
    }

protected:
    /// Called after each state update, for the views of a concrete button.
    virtual void OnStateUpdated() {}

private:
    std::shared_ptr<IShop> shop_;
    std::shared_ptr<UiBlocker> blocker_;
    std::shared_ptr<ShopItem> item_;
    bool isAvailable_ = true;
    engine::Subscription press_;
};

/// A buy button priced in a currency: `label` shows the price in the currencies' compact
/// amount text and `icon` the currency's wallet icon. It follows every wallet transaction from
/// `Init` until it is destroyed.
class BuyCurrencyButton : public BuyButton {
public:
    engine::Handle<engine::UiImage> icon;
    engine::Handle<engine::Text> label;

    void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<UiBlocker> blocker,
                std::shared_ptr<engine::SignalBus> bus);

    void Init(std::shared_ptr<ShopItem> item) override;

    template <typename F>
    static void Describe(F& f) {
        DescribeBuyButton(f);
        f.Field("icon", &BuyCurrencyButton::icon);
        f.Field("label", &BuyCurrencyButton::label);
    }

protected:
    void OnStateUpdated() override;

private:
    std::shared_ptr<engine::SignalBus> bus_;
    engine::Subscription transactions_;
};

}  // namespace game::bowhold
