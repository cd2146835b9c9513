/*
 * Routes the button, `Next` and `Restart` through one guarded `Act`, with each subclass supplying
 * its signal.
 */
#include "game/levelbased/windows/ResultWindows.h"

#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

void ResultWindow::Awake() {
    if (engine::Button* button = actionButton.Get())
        pressed_ = button->onClick.Subscribe([this] { Act(); });
}

void ResultWindow::Act() {
    if (isClosing)
        return;
    // Set before firing, so a handler that calls back into `Act` returns at the guard.
    isClosing = true;
    FireResult(*signalBus_);
    Close();
}

void LevelCompletedWindow::FireResult(engine::SignalBus& bus) {
    bus.FireWithInterfaces(LevelCompleted{});
}

void LevelFailedWindow::FireResult(engine::SignalBus& bus) {
    bus.FireWithInterfaces(LevelFailed{});
}

}  // namespace game::levelbased
