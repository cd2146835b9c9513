#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/ui/Window.h"

namespace engine {
class Button;
class SignalBus;
}  // namespace engine

namespace game::levelbased {

/// A window that ends the level when its one button is pressed: the first press fires the
/// result signal with interfaces and closes the window; later presses are ignored.
class ResultWindow : public corvane::ui::Window {
public:
    /// Pressing it is `Next()` on the completed window, `Restart()` on the failed one.
    engine::Handle<engine::Button> actionButton;
    /// Set by the first press.
    bool isClosing = false;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    void Awake() override;

    template <typename F>
    static void Describe(F& f) {
        DescribeWindow(f);
        f.Field("actionButton", &ResultWindow::actionButton);
    }

protected:
    void Act();
    /// Fires the result signal.
    virtual void FireResult(engine::SignalBus& bus) = 0;

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Subscription pressed_;
};

/// After a won battle; "next" goes home with the next level.
class LevelCompletedWindow : public ResultWindow {
public:
    /// Fires `LevelCompleted` with interfaces, once.
    void Next() { Act(); }

protected:
    void FireResult(engine::SignalBus& bus) override;
};

/// After a lost battle; "restart" goes home with the same level.
class LevelFailedWindow : public ResultWindow {
public:
    /// Fires `LevelFailed` with interfaces, once.
    void Restart() { Act(); }

protected:
    void FireResult(engine::SignalBus& bus) override;
};

}  // namespace game::levelbased
