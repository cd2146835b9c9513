/*
 * Keeps the level loop moving by firing the signals that end the home and result phases. The level
 * remembered from `PrepareLevel` serves only the log line, so a result is fired even when no level
 * was prepared.
 */
#include "game/levelbased/installer/InterimLevelDriver.h"

#include <string>

#include "engine/async/Scheduler.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

void InterimLevelDriver::Initialize() {
    prepareLevel_ = signalBus_->Subscribe<PrepareLevel>(
        [this](const PrepareLevel& signal) { level_ = signal.level; });
}

void InterimLevelDriver::LeaveHome() {
    signalBus_->Fire(SwitchingToGame{});
}

void InterimLevelDriver::LeaveResult(bool completed) {
    // Before the first `PrepareLevel` the logged line reads "level (none prepared) failed" or
    // "completed".
    std::string level =
        level_ ? std::to_string(level_->LevelNumber) + " (" + level_->Config->LevelId + ")"
               : std::string("(none prepared)");
    engine::Log::Info("level " + level + (completed ? " completed" : " failed"));
    if (completed)
        signalBus_->FireWithInterfaces(LevelCompleted{});
    else
        signalBus_->FireWithInterfaces(LevelFailed{});
}

engine::Task<void> InterimDriverCommand::Execute() {
    co_await engine::Delay(0.0);
    Drive(*driver_);
}

}  // namespace game::levelbased
