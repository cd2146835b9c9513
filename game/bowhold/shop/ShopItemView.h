#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/configs/BoosterConfigs.h"

namespace engine {
class GameObject;
class SignalBus;
}  // namespace engine

namespace game::bowhold {

class BuyButton;
class IShop;
class ShopItem;
class UiBlocker;
struct BoosterIconProvider;
struct ShopItemBought;

/// One shop item as a card: the kind's icon (owned or absent), the stack, the lock overlay with
/// the unlock level, the selected frame and a buy button. Pressing the `Button` on its object
/// (from `Init` on) selects or deselects the kind for the coming battle. It follows every
/// purchase and selection from `Init` until it is destroyed.
class ShopItemView : public engine::Component {
public:
    /// Shown while the item is selected.
    engine::Handle<engine::GameObject> active;
    /// Shown while it is not.
    engine::Handle<engine::GameObject> inactive;
    /// The lock overlay, shown while the item is locked.
    engine::Handle<engine::GameObject> unlocked;
    /// "{0} lvl" (the authored text) with the unlock level.
    engine::Handle<engine::Text> unlockLevelLabel;
    /// The kind's owned image, shown while the stack is not empty.
    engine::Handle<engine::UiImage> boughtIcon;
    /// The kind's absent image, shown while the stack is empty.
    engine::Handle<engine::UiImage> absentIcon;
    /// The kind's disabled image, on the lock overlay.
    engine::Handle<engine::UiImage> unlockIcon;
    engine::Handle<BuyButton> buyButton;
    engine::Handle<engine::Text> amountLabel;
    /// Shown while the item is unlocked and its stack is not empty.
    engine::Handle<engine::GameObject> amount;
    /// The item's name in words ("Fire Arrows"); optional.
    engine::Handle<engine::Text> nameLabel;

    void Inject(std::shared_ptr<IShop> shop, std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<UiBlocker> blocker, std::shared_ptr<BoosterIconProvider> icons);

    /// Shows the shop's item `id`. Throws `std::invalid_argument` when the shop has no such
    /// item, `std::out_of_range` when the kind has no icons.
    void Init(const std::string& id);
    /// The press: ignored while a purchase runs or before `Init`; shows the item selected,
    /// toggles an unlocked kind in the battle selection and fires `ShopItemSelected`.
    void Select();
    bool IsSelected() const;
    /// Null before `Init`.
    const std::shared_ptr<ShopItem>& Item() const { return item_; }
    const std::string& ItemId() const;
    configs::BoosterType Type() const;
    /// Shows the selected frame when `on`, the plain one otherwise.
    void Toggle(bool on);

    template <typename F>
    static void Describe(F& f) {
        f.Field("active", &ShopItemView::active);
        f.Field("inactive", &ShopItemView::inactive);
        f.Field("unlocked", &ShopItemView::unlocked);
        f.Field("unlockLevelLabel", &ShopItemView::unlockLevelLabel);
        f.Field("boughtIcon", &ShopItemView::boughtIcon);
        f.Field("absentIcon", &ShopItemView::absentIcon);
        f.Field("unlockIcon", &ShopItemView::unlockIcon);
        f.Field("BuyButton", &ShopItemView::buyButton);
        f.Field("amountLabel", &ShopItemView::amountLabel);
        f.Field("amount", &ShopItemView::amount);
        f.Field("nameLabel", &ShopItemView::nameLabel);
    }

private:
    void ShowIcons(configs::BoosterType type);
    void UpdateAmount();
    void UpdateAbsentState();
    void OnBought(const ShopItemBought& bought);

    std::shared_ptr<IShop> shop_;
    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<UiBlocker> blocker_;
    std::shared_ptr<BoosterIconProvider> icons_;
    std::shared_ptr<ShopItem> item_;
    std::string unlockFormat_;
    engine::Subscription press_;
    engine::Subscription bought_;
    engine::Subscription selected_;
};

}  // namespace game::bowhold
