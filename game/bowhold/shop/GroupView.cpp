/*
 * Builds the cells of one shop group and animates their scale whenever the view is enabled. Items
 * come first and fillers after them, and a cell's place in `placeholders_` sets when its pop-in
 * starts. `Init` appends to its lists without clearing them.
 */
#include "game/bowhold/shop/GroupView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/bowhold/shop/ShopGridLayout.h"
#include "game/bowhold/shop/ShopItemView.h"
#include "game/bowhold/shop/ShopViewFactories.h"

namespace game::bowhold {

engine::Transform& GroupView::Parent() const {
    engine::Transform* target = parent.Get();
    return target != nullptr ? *target : GetTransform();
}

void GroupView::Init(const configs::ShopGroupConfig& groupConfig) {
    group_ = groupConfig.Name;
    engine::Transform& cells = Parent();
    for (const std::string& id : groupConfig.Items) {
        ShopItemView& view = items_->Create(cells);
        view.GetGameObject().SetName("ShopItem" + id);
        view.Init(id);
        itemViews_.emplace_back(&view);
        placeholders_.emplace_back(&view.GetTransform());
    }
    // Four items with `itemsAmount` 6 give two fillers; eight items give -2, and the loop adds
    // none.
    const int fillers = itemsAmount - static_cast<int>(groupConfig.Items.size());
    for (int i = 0; i < fillers; ++i)
        placeholders_.emplace_back(&items_->CreateDummy(cells).GetTransform());
    if (auto* grid = cells.GetGameObject().GetComponent<ShopGridLayout>())
        grid->Arrange();
    // An enable that came before the cells existed animated nothing, so a view that is already
    // active starts the pop-in here.
    if (IsActiveAndEnabled())
        OnEnable();
}

void GroupView::UnselectItems() {
    for (const auto& view : itemViews_) {
        if (ShopItemView* target = view.Get())
            target->Toggle(false);
    }
}

void GroupView::OnEnable() {
    for (size_t i = 0; i < placeholders_.size(); ++i) {
        engine::Transform* cell = placeholders_[i].Get();
        if (cell == nullptr)
            continue;
        // Ends a pop-in left from an earlier enable, which would otherwise compete for the same
        // scale. With a delay of 0.05 the cell at index 3 starts after 0.15 s.
        engine::Tweens::Kill(*cell);
        cell->SetLocalScale(engine::Vec3(0.0f));
        engine::Tweens::Scale(*cell, 1.0f, showTime)
            .SetDelay(delay * static_cast<float>(i))
            .SetEase(engine::Ease::OutBack);
    }
}

}  // namespace game::bowhold
