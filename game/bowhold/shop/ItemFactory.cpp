/*
 * Turns a group's configured ids into item objects through a table of constructors keyed by group
 * kind. The table is filled once, on construction, and a kind missing from it throws before any id
 * is read.
 */
#include "game/bowhold/shop/ItemFactory.h"

#include <stdexcept>

namespace game::bowhold {

ItemFactory::ItemFactory() {
    factoryMethods_[configs::ShopGroup::Booster] = [](const std::string& id) {
        return std::make_shared<BoosterItem>(id);
    };
}

std::vector<std::shared_ptr<ShopItem>> ItemFactory::GetItemsFor(
    const configs::ShopGroupConfig& group) const {
    auto method = factoryMethods_.find(group.Name);
    if (method == factoryMethods_.end())
        throw std::invalid_argument("No shop items for group " +
                                    std::to_string(static_cast<int>(group.Name)));
    std::vector<std::shared_ptr<ShopItem>> items;
    items.reserve(group.Items.size());
    for (const std::string& id : group.Items)
        items.push_back(method->second(id));
    return items;
}

}  // namespace game::bowhold
