/*
 * Binds a card to one shop item and keeps it current. `Init` must come first: it fetches the item,
 * fills icons and labels, then subscribes to the button and to the purchase and selection signals.
 * A press changes the selection through the item and fires a signal; a purchase of the shown item
 * refreshes the stack and adds its kind to the selection. Stock and selection are read from the
 * item each time, not stored here.
 */
#include "game/bowhold/shop/ShopItemView.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/bowhold/boosters/BoosterIconProvider.h"
#include "game/bowhold/shop/BuyButton.h"
#include "game/bowhold/shop/Shop.h"
#include "game/bowhold/shop/ShopItem.h"
#include "game/bowhold/shop/ShopSignals.h"

namespace game::bowhold {

namespace {

// A handle that yields no object is skipped, so a card may leave such a field unset.
void ShopItemViewShow(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

/// "FireArrows" as "Fire Arrows".
std::string ShopItemViewWords(const std::string& name) {
    std::string words;
    for (char c : name) {
        // The first letter gets no space, and each later capital does, even in a run: "ABCat"
        // becomes "A B Cat". The cast matters because `isupper` is undefined for negative `char`
        // values.
        if (!words.empty() && std::isupper(static_cast<unsigned char>(c)))
            words += ' ';
        words += c;
    }
    return words;
}

}  // namespace

void ShopItemView::Inject(std::shared_ptr<IShop> shop, std::shared_ptr<engine::SignalBus> bus,
                          std::shared_ptr<UiBlocker> blocker,
                          std::shared_ptr<BoosterIconProvider> icons) {
    shop_ = std::move(shop);
    bus_ = std::move(bus);
    blocker_ = std::move(blocker);
    icons_ = std::move(icons);
}

void ShopItemView::Init(const std::string& id) {
    std::shared_ptr<ShopItem> item = shop_->GetItem(id);
    if (!item)
        throw std::invalid_argument("ShopItemView on " + GetGameObject().GetName() +
                                    ": the shop has no item '" + id + "'");
    // Can throw, so it runs before `item_` is set: after a failed first `Init` the card still
    // ignores presses.
    ShowIcons(BoosterTypeNamed(id));
    item_ = std::move(item);
    if (engine::Text* label = nameLabel.Get())
        label->SetText(ShopItemViewWords(item_->Name()));
    if (engine::Text* label = unlockLevelLabel.Get()) {
        // The authored text is saved before the label is overwritten. A second `Init` would
        // otherwise read back "5 lvl", with no placeholder left to fill.
        if (unlockFormat_.empty())
            unlockFormat_ = label->GetText().empty() ? "{0} lvl" : label->GetText();
        label->SetText(engine::Format(unlockFormat_, item_->UnlockLevel()));
    }
    ShopItemViewShow(unlocked, !item_->IsUnlocked());
    UpdateAmount();
    UpdateAbsentState();
    Toggle(item_->IsSelected());
    if (BuyButton* buy = buyButton.Get())
        buy->Init(item_);
    if (auto* press = GetComponent<engine::Button>())
        press_ = press->onClick.Subscribe([this] { Select(); });
    // Subscribed after `item_` is set, because both signal handlers dereference it unchecked.
    bought_ = bus_->Subscribe<ShopItemBought>([this](const ShopItemBought& s) { OnBought(s); });
    selected_ = bus_->Subscribe<ShopItemSelected>(
        [this](const ShopItemSelected&) { Toggle(item_->IsSelected()); });
}

void ShopItemView::ShowIcons(configs::BoosterType type) {
    // All three are looked up first, so a kind without icons changes nothing.
    const std::string& active = icons_->GetActive(type);
    const std::string& absent = icons_->GetAbsent(type);
    const std::string& disabled = icons_->GetDisabled(type);
    if (engine::UiImage* image = boughtIcon.Get())
        image->SetSprite(active);
    if (engine::UiImage* image = absentIcon.Get())
        image->SetSprite(absent);
    if (engine::UiImage* image = unlockIcon.Get())
        image->SetSprite(disabled);
}

void ShopItemView::UpdateAmount() {
    const int current = item_->CurrentAmount();
    if (engine::Text* label = amountLabel.Get())
        label->SetText(std::to_string(current));
    ShopItemViewShow(amount, item_->IsUnlocked() && current > 0);
}

void ShopItemView::UpdateAbsentState() {
    const bool empty = item_->CurrentAmount() == 0;
    if (engine::UiImage* image = absentIcon.Get())
        image->GetGameObject().SetActive(empty);
    if (engine::UiImage* image = boughtIcon.Get())
        image->GetGameObject().SetActive(!empty);
}

void ShopItemView::Select() {
    if (!item_ || blocker_->IsBlocked)
        return;
    if (!item_->IsSelected())
        Toggle(true);
    if (item_->IsUnlocked())
        item_->Select();
    // This card listens too: its handler sets the frame from the item's actual state, which is how
    // a deselected kind gets its plain frame back.
    bus_->Fire(ShopItemSelected{item_->Id()});
}

bool ShopItemView::IsSelected() const {
    return item_ && item_->IsSelected();
}

const std::string& ShopItemView::ItemId() const {
    if (!item_)
        throw std::logic_error("ShopItemView on " + GetGameObject().GetName() +
                               " shows no item yet");
    return item_->Id();
}

configs::BoosterType ShopItemView::Type() const {
    return BoosterTypeNamed(ItemId());
}

void ShopItemView::Toggle(bool on) {
    ShopItemViewShow(active, on);
    ShopItemViewShow(inactive, !on);
}

void ShopItemView::OnBought(const ShopItemBought& bought) {
    if (bought.Id == item_->Id()) {
        UpdateAmount();
        UpdateAbsentState();
        // The bought kind joins the selection; one already in it stays there.
        if (!item_->IsSelected())
            item_->Select();
        // `Select` returns no result, so the frame follows what the item reports afterwards.
        Toggle(item_->IsSelected());
        bus_->Fire(ShopItemSelected{item_->Id()});
    }
    // Done for purchases of other items as well, since the coins they cost can put this one out of
    // reach.
    if (BuyButton* buy = buyButton.Get())
        buy->CheckState();
}

}  // namespace game::bowhold
