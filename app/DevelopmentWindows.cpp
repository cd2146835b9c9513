/*
 * Makes chosen moments of the game happen by themselves: a window or the ad banner over the home
 * screen, or a lost battle. The public functions share one helper that looks at the application's
 * container before each frame, waits until a condition has held long enough and then acts a single
 * time. Each hands back the subscription that drives it. The window names offered on the command
 * line and the windows that can be opened come from the same table.
 */
#include "app/DevelopmentWindows.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/advertising/IAdvertiser.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/installer/GameSignals.h"
#include "game/bowhold/menus/SettingsWindow.h"
#include "game/bowhold/shop/ShopWindow.h"
#include "game/levelbased/levels/ITimeCounter.h"
#include "game/levelbased/levels/LevelSignals.h"
#include "game/levelbased/windows/HomeWindow.h"

namespace app {

namespace {

/// Runs `act` once, on the frame where `ready` has held for `settleFrames` frames in a row;
/// both look at the built application container.
engine::Subscription DevelopmentWhenSettled(GameHost& host, int settleFrames,
                                            std::function<bool(engine::Container&)> ready,
                                            std::function<void(engine::Container&)> act) {
    // Counts the ready frames after the first, so -1 means the last look was not ready. With
    // `settleFrames` 20 the first ready frame gives 0 and the action runs on the 21st in a row;
    // with 0 it runs on the first. Both values are shared pointers because the callback keeps them
    // after this function returns. `host` is held by reference and must outlive the subscription.
    auto readyFrames = std::make_shared<int>(-1);
    auto done = std::make_shared<bool>(false);
    return host.Engine().beforeFrame.Subscribe(
        [&host, settleFrames, readyFrames, done, ready = std::move(ready), act = std::move(act)] {
            engine::Container* c = host.AppContainer();
            if (*done || c == nullptr || !c->IsBuilt())
                return;
            // One frame that is not ready starts the count over, so a home window that closes in
            // between has to settle again.
            if (!ready(*c)) {
                *readyFrames = -1;
                return;
            }
            // `done` is set before the action runs, so nothing the action sets off can make it run
            // a second time.
            if (++*readyFrames < settleFrames)
                return;
            *done = true;
            act(*c);
        });
}

bool DevelopmentHomeShown(engine::Container& c) {
    return c.Resolve<corvane::ui::UiBuilder>()->FindWindow<game::levelbased::HomeWindow>() !=
           nullptr;
}

// A plain function pointer is enough here, since the table's lambdas capture nothing.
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
    // Built once from the table on the first call, so a window added there is also accepted by
    // `--open-window` and listed in its help.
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
    // Looked up now rather than when the home screen has settled, so a wrong name throws at the
    // call and not in the middle of a frame. The match is exact, including case.
    auto found = std::find_if(table.begin(), table.end(),
                              [&](const DevelopmentWindow& window) { return window.name == name; });
    if (found == table.end())
        throw std::invalid_argument("No development window " + name);
    return DevelopmentWhenSettled(
        host, settleFrames, DevelopmentHomeShown,
        [open = found->open](engine::Container& c) { open(*c.Resolve<corvane::ui::UiBuilder>()); });
}

engine::Subscription ShowBannerOverHome(GameHost& host, int settleFrames) {
    return DevelopmentWhenSettled(
        host, settleFrames, DevelopmentHomeShown,
        [](engine::Container& c) { c.Resolve<corvane::advertising::IAdvertiser>()->ShowBanner(); });
}

engine::Subscription FailBattleOnce(GameHost& host, float playedSeconds) {
    // Written as a negated comparison so that NaN is refused too: `playedSeconds < 0` would let it
    // through, and the wait below would then never end.
    if (!(playedSeconds >= 0.0f))
        throw std::invalid_argument(
            "The battle must run a non-negative time before it fails, got " +
            std::to_string(playedSeconds));
    // The play time counter also runs on the home screen: a battle is the span from the end
    // of its preview to the level's end, and its time is counted from that preview's end.
    struct Battle {
        std::vector<engine::Subscription> signals;
        bool on = false;
        float startedAt = 0.0f;
    };
    auto battle = std::make_shared<Battle>();
    return DevelopmentWhenSettled(
        host, 0,
        [playedSeconds, battle](engine::Container& c) {
            auto counters = c.Resolve<game::levelbased::ITimeCounterController>();
            game::levelbased::ITimeCounter& played = counters->GamePlayTimeCounter();
            // The condition runs before each frame, and the empty list marks its first run: only
            // then are the signals subscribed, because the bus cannot be reached before the
            // container is built.
            if (battle->signals.empty()) {
                // Held weakly: the battle owns these subscriptions.
                std::weak_ptr<Battle> weak = battle;
                auto bus = c.Resolve<engine::SignalBus>();
                battle->signals.push_back(bus->Subscribe<game::bowhold::PreviewEnded>(
                    [weak, counters](const game::bowhold::PreviewEnded&) {
                        if (auto b = weak.lock()) {
                            b->on = true;
                            b->startedAt = counters->GamePlayTimeCounter().Time();
                        }
                    }));
                battle->signals.push_back(bus->Subscribe<game::levelbased::ILevelEnding>(
                    [weak](const game::levelbased::ILevelEnding&) {
                        if (auto b = weak.lock())
                            b->on = false;
                    }));
            }
            // Example: if the preview ended with the counter at 12.5 and `playedSeconds` is 1,
            // this holds from the first unpaused look at 13.5 or later.
            return battle->on && !played.IsPaused() &&
                   played.Time() - battle->startedAt >= playedSeconds;
        },
        [battle](engine::Container& c) {
            // The battle's own listeners go before the signal is fired, so they do not take part
            // in the level's end that it brings. The condition is not asked again after this, so
            // they are not subscribed anew.
            battle->signals.clear();
            c.Resolve<engine::SignalBus>()->Fire(game::levelbased::ProcessFail{});
        });
}

}  // namespace app
