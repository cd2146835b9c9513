#include "app/DevelopmentWindows.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/shop/ShopWindow.h"
#include "game/levelbased/windows/HomeWindow.h"

namespace app {

const std::vector<std::string>& DevelopmentWindowNames() {
    // Windows the home screen itself can open; the level windows belong to the level flow.
    static const std::vector<std::string> names{"ShopWindow"};
    return names;
}

engine::Subscription OpenOverHome(GameHost& host, const std::string& name, int settleFrames) {
    const auto& names = DevelopmentWindowNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        throw std::invalid_argument("No development window " + name);
    auto homeFrames = std::make_shared<int>(-1);
    return host.Engine().beforeFrame.Subscribe([&host, settleFrames, homeFrames] {
        engine::Container* c = host.AppContainer();
        if (*homeFrames >= settleFrames || c == nullptr || !c->IsBuilt())
            return;
        auto builder = c->Resolve<corvane::ui::UiBuilder>();
        if (builder->FindWindow<game::levelbased::HomeWindow>() == nullptr)
            return;
        if (++*homeFrames == settleFrames)
            builder->CreateWindow<game::bowhold::ShopWindow>(corvane::ui::UiRootType::Local);
    });
}

}  // namespace app
