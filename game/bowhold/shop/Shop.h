#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/bowhold/shop/ShopItem.h"

namespace game::bowhold {

/// Set while a purchase runs, so tab and item presses wait for it.
class UiBlocker {
public:
    bool IsBlocked = false;
};

class IShop {
public:
    virtual ~IShop() = default;
    /// Injects `item`'s dependencies and appends it.
    virtual void RegisterItem(std::shared_ptr<ShopItem> item) = 0;
    /// The first item with `id`; null, with the warning "Try get unregistered item with id: "
    /// and the id, when there is none.
    virtual std::shared_ptr<ShopItem> GetItem(const std::string& id) const = 0;
    virtual bool HasItemWithId(const std::string& id) const = 0;
    virtual bool HasAnyItemToBuy() const = 0;
    /// Buys the item `id`: true when its price was paid and it was granted.
    virtual bool TryBuy(const std::string& id) = 0;

    template <typename T>
    std::shared_ptr<T> GetItem(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(GetItem(id));
    }
};

/// The registered items, in registration order.
class Shop : public IShop {
public:
    void Inject(engine::Container& container, std::shared_ptr<engine::SignalBus> bus) {
        container_ = &container;
        bus_ = std::move(bus);
    }

    using IShop::GetItem;
    void RegisterItem(std::shared_ptr<ShopItem> item) override;
    std::shared_ptr<ShopItem> GetItem(const std::string& id) const override;
    bool HasItemWithId(const std::string& id) const override;
    bool HasAnyItemToBuy() const override;
    bool TryBuy(const std::string& id) override;

private:
    std::shared_ptr<ShopItem> Find(const std::string& id) const;

    engine::Container* container_ = nullptr;
    std::shared_ptr<engine::SignalBus> bus_;
    std::vector<std::shared_ptr<ShopItem>> items_;
};

/// A purchase pressed in the UI: blocks the UI for its whole run and releases it however the
/// purchase ends, also when it throws. False without buying when the item is not affordable.
bool BuyBlockingUi(IShop& shop, UiBlocker& blocker, const ShopItem& item);

}  // namespace game::bowhold
