/*
 * Feeds the same unscaled frame time into two counters and lets level signals steer only the
 * gameplay one: a level start zeroes and unpauses it, a failure or an ending pauses it. Inject has
 * to run before Initialize and the first Tick, since both use the injected pointers unchecked.
 */
#include "game/levelbased/levels/TimeCounterController.h"

#include "engine/core/Engine.h"
#include "engine/di/SignalBus.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

void TimeCounterController::Inject(std::shared_ptr<engine::SignalBus> signalBus,
                                   std::shared_ptr<ITimeCounter> gamePlayTimeCounter,
                                   std::shared_ptr<ITimeCounter> totalTimeCounter) {
    signalBus_ = std::move(signalBus);
    gamePlay_ = std::move(gamePlayTimeCounter);
    total_ = std::move(totalTimeCounter);
}

void TimeCounterController::Initialize() {
    subscriptions_.push_back(
        signalBus_->Subscribe<LevelStarted>([this](const LevelStarted&) { gamePlay_->Init(); }));
    subscriptions_.push_back(
        signalBus_->Subscribe<ProcessFail>([this](const ProcessFail&) { gamePlay_->Pause(); }));
    subscriptions_.push_back(
        signalBus_->Subscribe<ILevelEnding>([this](const ILevelEnding&) { gamePlay_->Pause(); }));
    total_->Init();
}

void TimeCounterController::Tick() {
    const float seconds = engine::Engine::Get().GetTime().unscaledDeltaTime;
    // Pausing is left to the counter, which ignores the time while paused, so both are advanced
    // without a check.
    gamePlay_->Advance(seconds);
    total_->Advance(seconds);
}

}  // namespace game::levelbased
