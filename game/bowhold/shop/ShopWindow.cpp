/*
 * Builds the shop's two parallel rows, groups and tabs, from the configuration and keeps one tab
 * open. Start creates the real tabs, opens the remembered one and then pads the row. Later presses
 * arrive through OnTabSelected, which closes the old tab and saves the new group for the next
 * Start.
 */
#include "game/bowhold/shop/ShopWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/bowhold/shop/EnumText.h"
#include "game/bowhold/shop/GroupTab.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/ShopGridLayout.h"
#include "game/bowhold/shop/ShopTab.h"
#include "game/bowhold/shop/ShopViewFactories.h"

namespace game::bowhold {

void ShopWindow::Start() {
    if (engine::Button* button = closeButton.Get())
        close_ = button->onClick.Subscribe([this] { Close(); });
    CreateTabs();
    OpenLastTab();
    // Two groups with a minimum of 3 give one filler; five give -2, so the loop is skipped. The
    // cast keeps the subtraction signed.
    const int fillers = minimumTabs - static_cast<int>(tabs.size());
    for (int i = 0; i < fillers; ++i)
        tabs_->CreateDummy(*tabParent);
    if (auto* grid = tabParent->GetGameObject().GetComponent<ShopGridLayout>())
        grid->Arrange();
}

void ShopWindow::CreateTabs() {
    for (const configs::ShopGroupConfig& group : configs_->ShopConfig.Groups) {
        GroupView& view = groups_->Create(*groupParent);
        view.Init(group);
        GroupTab& tab = tabs_->Create(*tabParent);
        tab.GetGameObject().SetName("ShopTab" + std::string(NameOfEnum(group.Name)));
        tab.Init(view, *this);
        tabs.emplace_back(&tab);
    }
}

void ShopWindow::OpenLastTab() {
    for (const auto& tab : tabs)
        tab->Toggle(false);
    const configs::ShopGroup last = lastTab_->Load();
    auto open = std::find_if(tabs.begin(), tabs.end(),
                             [last](const auto& tab) { return tab->ShopGroup() == last; });
    // With no groups configured, begin equals end and nothing opens.
    if (open == tabs.end())
        open = tabs.begin();
    if (open != tabs.end())
        (*open)->Toggle(true);
}

void ShopWindow::OnTabSelected(GroupTab& tab) {
    // The first selected tab is switched off, so the pressed tab must not count as selected before
    // this call.
    auto open = std::find_if(tabs.begin(), tabs.end(),
                             [](const auto& each) { return each.Get() && each->IsSelected(); });
    if (open != tabs.end())
        (*open)->Toggle(false);
    lastTab_->Save(tab.ShopGroup());
}

}  // namespace game::bowhold
