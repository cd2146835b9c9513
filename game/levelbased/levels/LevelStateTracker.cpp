/*
 * Reduces the level signals to a current and a previous state. Each tracked signal gets a handler
 * that carries its fixed state into `SetState`, which tells listeners about real changes only.
 */
#include "game/levelbased/levels/LevelStateTracker.h"

#include "engine/di/SignalBus.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

// `LevelRestarting` isn't tracked, so a restart keeps the old state until the next tracked signal.
void LevelStateTracker::Initialize() {
    Track<PrepareLevel>(LevelState::Preparing);
    Track<LevelReadyToStart>(LevelState::Prepared);
    Track<LevelStarted>(LevelState::Started);
    Track<LevelCompleting>(LevelState::Completing);
    Track<LevelFailing>(LevelState::Failing);
    Track<LevelCompleted>(LevelState::Completed);
    Track<LevelFailed>(LevelState::Failed);
}

template <typename S>
void LevelStateTracker::Track(LevelState state) {
    subscriptions_.push_back(
        signalBus_->Subscribe<S>([this, state](const S&) { SetState(state); }));
}

void LevelStateTracker::SetState(LevelState state) {
    const LevelState old = currentState_;
    previousState_ = old;
    // Both fields are set before the event, so a listener reading `CurrentState()` sees the new
    // state.
    currentState_ = state;
    if (state != old)
        LevelStateChanged.Invoke(old, state);
}

}  // namespace game::levelbased
