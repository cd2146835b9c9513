#include "app/DevelopmentWindows.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/menus/SettingsWindow.h"
#include "game/bowhold/shop/ShopWindow.h"
#include "game/levelbased/windows/HomeWindow.h"

namespace app {

namespace {

struct DevelopmentWindow {
    std::string name;
    void (*open)(corvane::ui::UiBuilder&);
};

const std::vector<DevelopmentWindow>& DevelopmentWindowTable() {
    // Windows the home screen itself can open; the level windows belong to the level flow.
    static const std::vector<DevelopmentWindow> table{
        {"ShopWindow",
         [](corvane::ui::UiBuilder& b) {
             b.CreateWindow<game::bowhold::ShopWindow>(corvane::ui::UiRootType::Local);
         }},
        {"SettingsWindow",
         [](corvane::ui::UiBuilder& b) {
             b.CreateWindow<game::bowhold::SettingsWindow>(corvane::ui::UiRootType::Local);
         }},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& DevelopmentWindowNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const DevelopmentWindow& window : DevelopmentWindowTable())
            out.push_back(window.name);
        return out;
    }();
    return names;
}

engine::Subscription OpenOverHome(GameHost& host, const std::string& name, int settleFrames) {
    const auto& table = DevelopmentWindowTable();
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const DevelopmentWindow& window) { return window.name == name; });
    if (found == table.end())
        throw std::invalid_argument("No development window " + name);
    auto homeFrames = std::make_shared<int>(-1);
    return host.Engine().beforeFrame.Subscribe(
        [&host, settleFrames, homeFrames, open = found->open] {
            engine::Container* c = host.AppContainer();
            if (*homeFrames >= settleFrames || c == nullptr || !c->IsBuilt())
                return;
            auto builder = c->Resolve<corvane::ui::UiBuilder>();
            if (builder->FindWindow<game::levelbased::HomeWindow>() == nullptr)
                return;
            if (++*homeFrames == settleFrames)
                open(*builder);
        });
}

}  // namespace app
