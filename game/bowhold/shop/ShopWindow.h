#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "framework/corvane/ui/Window.h"
#include "framework/corvane/ui/WindowOpener.h"
#include "game/configs/ShopsConfigs.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game::bowhold {

class GroupTab;
class ShopGroupFactory;
class ShopTabFactory;
class ShopTabStore;

/// The shop: a group view per configured group, in order, each with its tab; the tab open last
/// (kept across runs) opens first. Filler tabs make up `minimumTabs`; "CloseButton" closes.
class ShopWindow : public corvane::ui::Window {
public:
    /// Tabs the row shows at least, fillers included. Default 3.
    int minimumTabs = 3;
    engine::Handle<engine::Transform> tabParent;
    engine::Handle<engine::Transform> groupParent;
    engine::Handle<engine::Button> closeButton;

    void Inject(std::shared_ptr<configs::ShopsConfigs> configs,
                std::shared_ptr<ShopGroupFactory> groups, std::shared_ptr<ShopTabFactory> tabs,
                std::shared_ptr<ShopTabStore> lastTab) {
        configs_ = std::move(configs);
        groups_ = std::move(groups);
        tabs_ = std::move(tabs);
        lastTab_ = std::move(lastTab);
    }

    /// Builds the groups and tabs and opens the last tab (the first tab when the last one's
    /// group is no longer offered).
    void Start() override;
    const std::vector<engine::Handle<GroupTab>>& Tabs() const { return tabs; }
    /// Called by a tab being pressed: closes the open tab and remembers the pressed one's group.
    void OnTabSelected(GroupTab& tab);

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("minimumTabs", &ShopWindow::minimumTabs, engine::NonNegative{});
        f.Field("tabParent", &ShopWindow::tabParent, engine::Required{});
        f.Field("groupParent", &ShopWindow::groupParent, engine::Required{});
        f.Field("closeButton", &ShopWindow::closeButton);
    }

private:
    void CreateTabs();
    void OpenLastTab();

    std::shared_ptr<configs::ShopsConfigs> configs_;
    std::shared_ptr<ShopGroupFactory> groups_;
    std::shared_ptr<ShopTabFactory> tabs_;
    std::shared_ptr<ShopTabStore> lastTab_;
    std::vector<engine::Handle<GroupTab>> tabs;
    engine::Subscription close_;
};

/// Opens the shop from the button on its object (the home screen's "ShopButton").
class ShopWindowOpener : public corvane::ui::WindowOpener<ShopWindow> {};

}  // namespace game::bowhold
