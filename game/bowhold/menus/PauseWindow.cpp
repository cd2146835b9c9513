#include "game/bowhold/menus/PauseWindow.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/bowhold/menus/GamePause.h"

namespace game::bowhold {
namespace {

engine::Button& PauseMenuButton(const engine::Handle<engine::Button>& button, const char* field) {
    if (!button)
        throw std::runtime_error(std::string("PauseWindow has no ") + field);
    return *button;
}

}  // namespace

void PauseWindow::Inject(std::shared_ptr<GamePause> pause) {
    pause_ = std::move(pause);
    // The game stops as the menu begins to show, before its fade-in.
    opening_ = Opening.Subscribe([this] { HoldPause(true); });
}

void PauseWindow::Start() {
    resume_ = PauseMenuButton(resumeButton, "resumeButton").onClick.Subscribe([this] { Resume(); });
    quit_ = PauseMenuButton(quitButton, "quitButton").onClick.Subscribe([this] { Quit(); });
}

void PauseWindow::BeforeClosing() {
    HoldPause(false);
}

void PauseWindow::OnDestroy() {
    // Destroyed without closing (the scene went away): the game must not stay frozen. A window
    // that closed gave the pause back already, and another may hold it by now.
    HoldPause(false);
}

void PauseWindow::HoldPause(bool hold) {
    if (hold == holdsPause_)
        return;
    holdsPause_ = hold;
    if (hold)
        pause_->Pause();
    else
        pause_->Resume();
}

void PauseWindow::Resume() {
    Close();
}

void PauseWindow::Quit() {
    engine::Engine::Get().App().RequestQuit();
}

}  // namespace game::bowhold
