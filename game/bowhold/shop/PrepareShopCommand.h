#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/corvane/commands/Command.h"
#include "game/bowhold/shop/ItemFactory.h"
#include "game/bowhold/shop/Shop.h"
#include "game/configs/ShopsConfigs.h"

namespace game::bowhold {

/// Fills the shop from the "shop" config, group by group in order. A group that fails ends the
/// command with its error; the groups after it are not registered.
class PrepareShopCommand : public corvane::commands::Command {
public:
    PrepareShopCommand(std::shared_ptr<configs::ShopsConfigs> configs,
                       std::shared_ptr<IItemFactory> factory, std::shared_ptr<IShop> shop)
        : configs_(std::move(configs)), factory_(std::move(factory)), shop_(std::move(shop)) {}

    engine::Task<void> Execute() override;

private:
    std::shared_ptr<configs::ShopsConfigs> configs_;
    std::shared_ptr<IItemFactory> factory_;
    std::shared_ptr<IShop> shop_;
};

}  // namespace game::bowhold
