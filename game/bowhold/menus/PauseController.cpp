/*
 * Turns an Esc press into one step through the menus: Tick polls the key and hands a press to
 * OnEscape, which closes a menu or opens the pause. No open or closed state is kept here; the UI
 * builder is asked on each press.
 */
#include "game/bowhold/menus/PauseController.h"

#include "engine/input/InputSystem.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/bowhold/menus/PauseWindow.h"
#include "game/bowhold/menus/SettingsWindow.h"
#include "game/levelbased/windows/GameWindow.h"
#include "game/levelbased/windows/HomeWindow.h"

namespace game::bowhold {

void PauseController::Tick() {
    const engine::InputSystem* input = engine::InputSystem::TryGet();
    if (input != nullptr && input->WasKeyPressedThisFrame(engine::Key::Escape))
        OnEscape();
}

void PauseController::OnEscape() {
    // Looked for first because the settings can lie on top of the pause menu: with both open, one
    // press closes only the settings.
    if (auto* settings = builder_->FindWindow<SettingsWindow>())
        settings->Close();
    else if (auto* pause = builder_->FindWindow<PauseWindow>())
        pause->Close();
    else if (CanPause())
        builder_->CreateWindow<PauseWindow>(corvane::ui::UiRootType::Local);
}

bool PauseController::CanPause() const {
    const std::vector<corvane::ui::Window*> windows = builder_->CurrentWindows();
    for (corvane::ui::Window* window : windows) {
        if (dynamic_cast<levelbased::HomeWindow*>(window) == nullptr &&
            dynamic_cast<levelbased::GameWindow*>(window) == nullptr)
            return false;
    }
    // An empty list passes the loop unopposed, so it is refused here.
    return !windows.empty();
}

}  // namespace game::bowhold
