/*
 * Keeps buy buttons in step with one shop item. Initialisation, presses and, for the currency
 * button, wallet transactions all lead to `UpdateState`, which sets the button's flags and then
 * calls the `OnStateUpdated` hook, where the currency button writes its price and icon. `Inject`
 * has to come before `Init`, because the shop, blocker and bus are used unchecked.
 */
#include "game/bowhold/shop/BuyButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/ui/Icons.h"
#include "framework/corvane/wallet/Account.h"
#include "framework/corvane/wallet/WalletIcons.h"
#include "game/bowhold/shop/Shop.h"

namespace game::bowhold {

void BuyButton::Inject(std::shared_ptr<IShop> shop, std::shared_ptr<UiBlocker> blocker) {
    shop_ = std::move(shop);
    blocker_ = std::move(blocker);
}

void BuyButton::Init(std::shared_ptr<ShopItem> item) {
    if (!item)
        throw std::invalid_argument("BuyButton on " + GetGameObject().GetName() +
                                    " was given no item");
    item_ = std::move(item);
    CheckState();
    if (engine::Button* target = button.Get())
        press_ = target->onClick.Subscribe([this] { Buy(); });
}

void BuyButton::UpdateState(bool isAvailable) {
    isAvailable_ = isAvailable;
    if (!item_)
        return;
    if (engine::Button* target = button.Get())
        target->SetInteractable(item_->AvailableToBuy());
    // Affordability plays no part here: an unlocked item with an empty stack that costs too much
    // stays visible but cannot be pressed.
    GetGameObject().SetActive(isAvailable && item_->CurrentAmount() == 0 && item_->IsUnlocked());
    OnStateUpdated();
}

bool BuyButton::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void BuyButton::Buy() {
    if (!item_)
        return;
    BuyBlockingUi(*shop_, *blocker_, *item_);
    CheckState();
}

void BuyCurrencyButton::Inject(std::shared_ptr<IShop> shop, std::shared_ptr<UiBlocker> blocker,
                               std::shared_ptr<engine::SignalBus> bus) {
    BuyButton::Inject(std::move(shop), std::move(blocker));
    bus_ = std::move(bus);
}

void BuyCurrencyButton::Init(std::shared_ptr<ShopItem> item) {
    BuyButton::Init(std::move(item));
    // Refreshing keeps the availability last given, so a transaction does not bring back a button
    // hidden with `UpdateState(false)`.
    transactions_ = bus_->Subscribe<corvane::wallet::TransactionCompleted>(
        [this](const corvane::wallet::TransactionCompleted&) { RefreshState(); });
}

void BuyCurrencyButton::OnStateUpdated() {
    // The item is set here, since `UpdateState` returns before this hook when there is none.
    const corvane::currencies::Money price = Item()->Price();
    if (engine::Text* text = label.Get())
        text->SetText(price.Amount().ToString());
    if (engine::UiImage* image = icon.Get()) {
        const auto icons = corvane::ui::Icons::Get<corvane::wallet::WalletIcons>();
        image->SetSprite(icons->IconByType(price.Type()));
    }
}

}  // namespace game::bowhold
