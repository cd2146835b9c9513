#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "game/configs/ShopsConfigs.h"

namespace engine {
class Transform;
}

namespace game::bowhold {

class ShopItemFactory;
class ShopItemView;

/// One shop group's items: an item view per id of the group, then fillers up to
/// `itemsAmount`. Each time it is enabled the cells pop in one after the other.
class GroupView : public engine::Component {
public:
    /// Receives the item views and fillers.
    engine::Handle<engine::Transform> parent;
    /// Seconds between the starts of two cells' pop-in. Default 0.05.
    float delay = 0.05f;
    /// Seconds of one cell's pop-in. Default 0.25.
    float showTime = 0.25f;
    /// Cells the group shows at least, fillers included. Default 6.
    int itemsAmount = 6;

    void Inject(std::shared_ptr<ShopItemFactory> items) { items_ = std::move(items); }

    /// Builds the group's cells under `parent` (this object when unset) and names each item
    /// view "ShopItem<id>". Throws as `ShopItemView::Init` for an id the shop lacks.
    void Init(const configs::ShopGroupConfig& groupConfig);
    configs::ShopGroup ShopGroup() const { return group_; }
    const std::vector<engine::Handle<ShopItemView>>& ItemViews() const { return itemViews_; }
    /// The item views, then the fillers.
    const std::vector<engine::Handle<engine::Transform>>& Placeholders() const {
        return placeholders_;
    }
    /// Shows every item view unselected.
    void UnselectItems();

    void OnEnable() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("parent", &GroupView::parent);
        f.Field("delay", &GroupView::delay, engine::NonNegative{});
        f.Field("showTime", &GroupView::showTime, engine::NonNegative{});
        f.Field("itemsAmount", &GroupView::itemsAmount, engine::NonNegative{});
    }

private:
    engine::Transform& Parent() const;

    std::shared_ptr<ShopItemFactory> items_;
    configs::ShopGroup group_ = configs::ShopGroup::Booster;
    std::vector<engine::Handle<ShopItemView>> itemViews_;
    std::vector<engine::Handle<engine::Transform>> placeholders_;
};

}  // namespace game::bowhold
