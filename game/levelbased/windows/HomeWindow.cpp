/*
 * Turns the play button into a plain close and fires `SwitchingToGame` from the closing hook, so
 * the button needs no signal code of its own. Button and bar are both optional.
 */
#include "game/levelbased/windows/HomeWindow.h"

#include "engine/di/SignalBus.h"
#include "engine/ui/Button.h"
#include "game/bowhold/hud/GameProgressBar.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

void HomeWindow::Awake() {
    if (engine::Button* button = playButton.Get())
        play_ = button->onClick.Subscribe([this] { Close(); });
}

void HomeWindow::Start() {
    if (bowhold::GameProgressBar* bar = gameProgressBar.Get())
        bar->ActivateGlobalProgressBar();
}

void HomeWindow::BeforeClosing() {
    signalBus_->Fire(SwitchingToGame{});
}

}  // namespace game::levelbased
