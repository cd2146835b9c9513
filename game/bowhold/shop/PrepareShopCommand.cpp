/*
 * Builds each group's items completely before registering the first, so a bad id adds nothing from
 * its group; the work is finished when the task is returned.
 */
#include "game/bowhold/shop/PrepareShopCommand.h"

namespace game::bowhold {

engine::Task<void> PrepareShopCommand::Execute() {
    for (const configs::ShopGroupConfig& group : configs_->ShopConfig.Groups) {
        for (auto& item : factory_->GetItemsFor(group))
            shop_->RegisterItem(std::move(item));
    }
    return engine::CompletedTask();
}

}  // namespace game::bowhold
