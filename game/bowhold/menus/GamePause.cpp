/*
 * Freezes the game by zeroing the engine's time scale and disabling input, and restores both on
 * Resume. The paused_ flag makes repeated calls do nothing; otherwise a second Pause would save 0
 * as the scale to restore.
 */
#include "game/bowhold/menus/GamePause.h"

#include "engine/core/Engine.h"
#include "framework/vexmoor/input/IInputProvider.h"

namespace game::bowhold {

void GamePause::Pause() {
    if (paused_)
        return;
    paused_ = true;
    float& scale = engine::Engine::Get().GetTime().timeScale;
    timeScale_ = scale;
    scale = 0.0f;
    inputWasEnabled_ = input_->IsEnabled();
    if (inputWasEnabled_)
        input_->Disable();
}

void GamePause::Resume() {
    if (!paused_)
        return;
    paused_ = false;
    engine::Engine::Get().GetTime().timeScale = timeScale_;
    // Input that was already off before the pause stays off.
    if (inputWasEnabled_ && !input_->IsEnabled())
        input_->Enable();
}

}  // namespace game::bowhold
