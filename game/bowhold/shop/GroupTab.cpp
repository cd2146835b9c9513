/*
 * Ties a tab to one group view and passes presses on to the shop window. Selection is not stored
 * in the tab: it is read from the active flag of the group view, which `Toggle` sets along with
 * the tab's looks. The icons and the blocker have to be injected before `Init`, as both are used
 * unchecked.
 */
#include "game/bowhold/shop/GroupTab.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/bowhold/shop/EnumText.h"
#include "game/bowhold/shop/GroupView.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopSettings.h"
#include "game/bowhold/shop/ShopWindow.h"

namespace game::bowhold {

void GroupTab::Init(GroupView& groupView, ShopWindow& window) {
    groupView_ = &groupView;
    window_ = &window;
    // Both looks get the same sprite, so the icon stays the same when `Toggle` swaps them.
    const std::string& sprite = icons_->GetSpriteFor(groupView.ShopGroup());
    if (engine::UiImage* image = activeImage.Get())
        image->SetSprite(sprite);
    if (engine::UiImage* image = inactiveImage.Get())
        image->SetSprite(sprite);
    if (engine::Text* text = label.Get())
        text->SetText(std::string(NameOfEnum(groupView.ShopGroup())));
    if (auto* press = GetComponent<engine::Button>())
        press_ = press->onClick.Subscribe([this] { Select(); });
}

GroupView& GroupTab::View() const {
    GroupView* view = groupView_.Get();
    if (view == nullptr)
        throw std::logic_error("GroupTab on " + GetGameObject().GetName() + " has no group view");
    return *view;
}

configs::ShopGroup GroupTab::ShopGroup() const {
    return View().ShopGroup();
}

bool GroupTab::IsSelected() const {
    const GroupView* view = groupView_.Get();
    return view != nullptr && view->GetGameObject().ActiveSelf();
}

void GroupTab::Select() {
    ShopWindow* window = window_.Get();
    if (window == nullptr || groupView_.Get() == nullptr || IsSelected() || blocker_->IsBlocked)
        return;
    // The window is told before this tab turns on, so `IsSelected()` is still false for it when
    // that call begins.
    window->OnTabSelected(*this);
    Toggle(true);
}

void GroupTab::Toggle(bool on) {
    if (engine::GameObject* look = active.Get())
        look->SetActive(on);
    if (engine::GameObject* look = inactive.Get())
        look->SetActive(!on);
    View().GetGameObject().SetActive(on);
}

}  // namespace game::bowhold
