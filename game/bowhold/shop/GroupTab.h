#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/configs/ShopsConfigs.h"

namespace engine {
class GameObject;
}

namespace game::bowhold {

class GroupView;
class ShopWindow;
class UiBlocker;
struct ShopIconSettings;

/// The tab of one shop group: on, it shows its `active` look and its group view; off, its
/// `inactive` look. Pressing the `Button` on its object switches the window to it.
class GroupTab : public engine::Component {
public:
    engine::Handle<engine::GameObject> active;
    engine::Handle<engine::GameObject> inactive;
    engine::Handle<engine::UiImage> activeImage;
    engine::Handle<engine::UiImage> inactiveImage;
    /// Shows the group's name; optional.
    engine::Handle<engine::Text> label;

    void Inject(std::shared_ptr<UiBlocker> blocker, std::shared_ptr<ShopIconSettings> icons) {
        blocker_ = std::move(blocker);
        icons_ = std::move(icons);
    }

    /// Ties the tab to its group view and window and shows the group's icon; from then on
    /// presses select it.
    void Init(GroupView& groupView, ShopWindow& window);
    /// Throws `std::logic_error` before `Init`.
    configs::ShopGroup ShopGroup() const;
    /// Null before `Init`.
    GroupView* Group() const { return groupView_.Get(); }
    /// Whether its group view is shown.
    bool IsSelected() const;
    /// The press: ignored while selected, while a purchase runs or before `Init`.
    void Select();
    void Toggle(bool on);

    template <typename F>
    static void Describe(F& f) {
        f.Field("active", &GroupTab::active);
        f.Field("inactive", &GroupTab::inactive);
        f.Field("activeImage", &GroupTab::activeImage);
        f.Field("inactiveImage", &GroupTab::inactiveImage);
        f.Field("label", &GroupTab::label);
    }

private:
    GroupView& View() const;

    std::shared_ptr<UiBlocker> blocker_;
    std::shared_ptr<ShopIconSettings> icons_;
    engine::Handle<GroupView> groupView_;
    engine::Handle<ShopWindow> window_;
    engine::Subscription press_;
};

}  // namespace game::bowhold
