#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/core/IGameStartedAwaiter.h"

namespace game::flow {

/// Announced once the game scene is up (step 9 of the start-up sequence).
struct GameSceneLoaded {};

/// Runs code once the game scene has been announced: at once when it has, else queued.
class GameStartedAwaiter : public engine::IInitializable,
                           public corvane::core::IGameStartedAwaiter {
public:
    using Interfaces = engine::InterfaceList<corvane::core::IGameStartedAwaiter>;

    explicit GameStartedAwaiter(std::shared_ptr<engine::SignalBus> signalBus)
        : signalBus_(std::move(signalBus)) {}
    void Initialize() override;

    void ExecuteAfterGameStarted(std::function<void()> action) override;
    bool GameStarted() const { return gameStarted_; }

private:
    void OnGameSceneLoaded();

    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Subscription subscription_;
    std::vector<std::function<void()>> actions_;
    bool gameStarted_ = false;
};

}  // namespace game::flow
