#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/bowhold/shop/ShopItem.h"
#include "game/configs/ShopsConfigs.h"

namespace game::bowhold {

class IItemFactory {
public:
    virtual ~IItemFactory() = default;
    /// New items for the group's ids, in order. Throws `std::invalid_argument` for an id its
    /// group's kind does not know.
    virtual std::vector<std::shared_ptr<ShopItem>> GetItemsFor(
        const configs::ShopGroupConfig& group) const = 0;
};

/// Builds each group's items with the item class of its kind.
class ItemFactory : public IItemFactory {
public:
    using Constructor = std::function<std::shared_ptr<ShopItem>(const std::string& id)>;

    ItemFactory();

    std::vector<std::shared_ptr<ShopItem>> GetItemsFor(
        const configs::ShopGroupConfig& group) const override;

private:
    std::map<configs::ShopGroup, Constructor> factoryMethods_;
};

}  // namespace game::bowhold
