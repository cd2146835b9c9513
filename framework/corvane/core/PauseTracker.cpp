/*
 * Mirrors the application's pause state and forwards its pause and quit events.
 */
#include "framework/corvane/core/PauseTracker.h"

#include "engine/core/Engine.h"

namespace corvane::core {

void PauseTracker::Initialize() {
    engine::Engine* engine = engine::Engine::TryGet();
    if (engine == nullptr)
        return;
    engine::Application& app = engine->App();
    // Starting without focus counts as paused, but fires no event.
    paused_ = !app.isFocused;
    pauseSubscription_ = app.onPause.Subscribe([this](bool paused) { OnPause(paused); });
    quitSubscription_ = app.onQuit.Subscribe([this] { ApplicationQuit.Invoke(); });
}

void PauseTracker::OnPause(bool paused) {
    // Stored first, so listeners that call `IsPaused` see the new state.
    paused_ = paused;
    ApplicationPaused.Invoke(paused);
}

}  // namespace corvane::core
