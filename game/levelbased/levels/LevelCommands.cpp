#include "game/levelbased/levels/LevelCommands.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/di/SignalBus.h"
#include "engine/log/Log.h"
#include "game/levelbased/levels/Level.h"

namespace game::levelbased {

void PrepareCurrentLevelCommand::ExecuteSync() {
    Lock();
    // The step is owned by its run while it waits; the subscription ends with it.
    ready_ = signalBus_->Subscribe<LevelReadyToStart>([this](const LevelReadyToStart&) {
        ready_.Reset();
        Unlock();
    });
    signalBus_->Fire(PrepareLevel{levelProvider_->CurrentLevel()});
}

engine::Task<void> LoadLevelCommand::Execute() {
    if (!level_ || !level_->Config)
        throw std::invalid_argument("PrepareLevel was fired without a level to load");
    ILevelParent* parent = levelParents_->Instance();
    if (parent == nullptr)
        throw std::logic_error(
            "No level parent is registered: the game scene needs a TemplateLevelParent or a "
            "SceneLevelParent");
    engine::Log::Info(
        engine::Format("<color=green>Loading level {0} with id: {1}, area: {2} "
                       "</color>",
                       level_->LevelNumber, level_->Config->LevelId, level_->Config->AreaId));
    engine::Task<void> setting = parent->SetLevel(level_);
    co_await setting;
    // A parent that completes at once would announce the level ready inside the delivery of
    // `PrepareLevel`, before the listeners subscribed after this sequence have seen it.
    co_await engine::NextFrame{};
    signalBus_->Fire(LevelReadyToStart{level_});
}

engine::Task<void> MoveToNextLevelCommand::Execute() {
    levelProvider_->MoveToNext();
    return engine::CompletedTask();
}

void WaitCommand::ExecuteSync() {
    Lock();
    routines_->StartRoutine(Wait(std::static_pointer_cast<WaitCommand>(shared_from_this()),
                                 Seconds(configs_->LevelSettings)));
}

engine::Routine WaitCommand::Wait(std::shared_ptr<WaitCommand> self, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    self->Unlock();
}

}  // namespace game::levelbased
