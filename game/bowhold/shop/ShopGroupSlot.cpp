/*
 * Finds the config of its group, then creates and fills a view under its own transform. The lookup
 * comes first, so a group that is not offered throws before a view exists.
 */
#include "game/bowhold/shop/ShopGroupSlot.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/bowhold/shop/EnumText.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/ShopViewFactories.h"

namespace game::bowhold {

void ShopGroupSlot::Awake() {
    const auto& groups = configs_->ShopConfig.Groups;
    auto config = std::find_if(groups.begin(), groups.end(),
                               [this](const auto& each) { return each.Name == group; });
    if (config == groups.end())
        throw std::invalid_argument("ShopGroupSlot on " + GetGameObject().GetName() +
                                    ": the shop offers no group " + std::string(NameOfEnum(group)));
    GroupView& view = groups_->Create(GetTransform());
    view.Init(*config);
    // Set only after `Init` returns, so `View` does not hand out a view whose `Init` threw.
    view_ = &view;
}

}  // namespace game::bowhold
