#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Button;
class SignalBus;
}  // namespace engine
namespace game::bowhold {
class GameProgressBar;
}

namespace game::levelbased {

/// The screen before a level: it shows where the level stands among its group and starts
/// the level as it closes, whatever closes it.
class HomeWindow : public corvane::ui::Window {
public:
    engine::Handle<bowhold::GameProgressBar> gameProgressBar;
    /// Closes the window.
    engine::Handle<engine::Button> playButton;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    void Awake() override;
    void Start() override;
    /// Fires `SwitchingToGame`.
    void BeforeClosing() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("gameProgressBar", &HomeWindow::gameProgressBar);
        f.Field("playButton", &HomeWindow::playButton);
    }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Subscription play_;
};

}  // namespace game::levelbased
