/*
 * Keeps the registered items in a vector and answers queries by scanning it from the front, so
 * among duplicate ids the first registered wins. A purchase goes from the UI helper to the shop
 * and on to the item, which moves both money and goods; the shop then announces a success on the
 * bus.
 */
#include "game/bowhold/shop/Shop.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/bowhold/shop/ShopSignals.h"

namespace game::bowhold {

void Shop::RegisterItem(std::shared_ptr<ShopItem> item) {
    // The container is dereferenced unchecked, so the shop must be injected before its first item.
    // If this throws, the item is not added.
    item->InjectFrom(*container_);
    items_.push_back(std::move(item));
}

std::shared_ptr<ShopItem> Shop::Find(const std::string& id) const {
    auto found =
        std::find_if(items_.begin(), items_.end(),
                     [&](const std::shared_ptr<ShopItem>& item) { return item->Id() == id; });
    return found == items_.end() ? nullptr : *found;
}

std::shared_ptr<ShopItem> Shop::GetItem(const std::string& id) const {
    auto item = Find(id);
    if (!item)
        engine::Log::Warning("Try get unregistered item with id: " + id);
    return item;
}

bool Shop::HasItemWithId(const std::string& id) const {
    return Find(id) != nullptr;
}

bool Shop::HasAnyItemToBuy() const {
    return std::any_of(items_.begin(), items_.end(), [](const std::shared_ptr<ShopItem>& item) {
        return item->AvailableToBuy();
    });
}

bool Shop::TryBuy(const std::string& id) {
    auto item = Find(id);
    if (!item) {
        engine::Log::Warning("Try buy unregistered item with id: " + id);
        return false;
    }
    // Read before the grant, so the signal carries the price as it stood before the purchase.
    corvane::currencies::Money price = item->Price();
    if (!item->AvailableToBuy() || !item->GiveToPlayer())
        return false;
    bus_->Fire(ShopItemBought{id, price});
    return true;
}

namespace {

/// Holds the UI blocked for its lifetime.
class ShopUiBlock {
public:
    explicit ShopUiBlock(UiBlocker& blocker) : blocker_(blocker) { blocker_.IsBlocked = true; }
    ~ShopUiBlock() { blocker_.IsBlocked = false; }
    // A copy would clear the flag at its own end, while the original still needs it set.
    ShopUiBlock(const ShopUiBlock&) = delete;
    ShopUiBlock& operator=(const ShopUiBlock&) = delete;

private:
    UiBlocker& blocker_;
};

}  // namespace

bool BuyBlockingUi(IShop& shop, UiBlocker& blocker, const ShopItem& item) {
    ShopUiBlock block(blocker);
    return item.AvailableToBuy() && shop.TryBuy(item.Id());
}

}  // namespace game::bowhold
