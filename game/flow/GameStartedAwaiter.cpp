#include "game/flow/GameStartedAwaiter.h"

namespace game::flow {

void GameStartedAwaiter::Initialize() {
    subscription_ = signalBus_->Subscribe<GameSceneLoaded>(
        [this](const GameSceneLoaded&) { OnGameSceneLoaded(); });
}

void GameStartedAwaiter::OnGameSceneLoaded() {
    gameStarted_ = true;
    // An action that throws stops the rest; the queue then stays as it is.
    for (size_t i = 0; i < actions_.size(); ++i) {
        auto action = actions_[i];
        action();
    }
    actions_.clear();
}

void GameStartedAwaiter::ExecuteAfterGameStarted(std::function<void()> action) {
    if (gameStarted_) {
        action();
    } else {
        actions_.push_back(std::move(action));
    }
}

}  // namespace game::flow
