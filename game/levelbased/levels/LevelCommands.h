#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/commands/LockableCommand.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/levelbased/levels/ILevelParent.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace engine {
class SignalBus;
}

namespace game::levelbased {

/// Fires `PrepareLevel` with the current level and holds its sequence until the first
/// `LevelReadyToStart` that follows (whatever level it carries); no time-out.
class PrepareCurrentLevelCommand : public corvane::commands::LockableCommand {
public:
    PrepareCurrentLevelCommand(std::shared_ptr<ILevelProvider> levelProvider,
                               std::shared_ptr<engine::SignalBus> signalBus)
        : levelProvider_(std::move(levelProvider)), signalBus_(std::move(signalBus)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<ILevelProvider> levelProvider_;
    std::shared_ptr<engine::SignalBus> signalBus_;
    engine::Subscription ready_;
};

/// Puts the content of the fired level in place through the registered level parent, then
/// fires `LevelReadyToStart` in the next frame, so that every listener of `PrepareLevel` saw it
/// first. A failing parent fails the step and nothing is fired.
class LoadLevelCommand : public corvane::commands::Command {
public:
    LoadLevelCommand(std::shared_ptr<LevelParentProvider> levelParents,
                     std::shared_ptr<engine::SignalBus> signalBus, const PrepareLevel& signal)
        : levelParents_(std::move(levelParents)),
          signalBus_(std::move(signalBus)),
          level_(signal.level) {}
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<LevelParentProvider> levelParents_;
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<Level> level_;
};

/// The next level becomes current and is saved.
class MoveToNextLevelCommand : public corvane::commands::Command {
public:
    explicit MoveToNextLevelCommand(std::shared_ptr<ILevelProvider> levelProvider)
        : levelProvider_(std::move(levelProvider)) {}
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<ILevelProvider> levelProvider_;
};

/// Holds its sequence for `Seconds()` of game time (scaled by the time scale).
class WaitCommand : public corvane::commands::LockableCommand {
public:
    WaitCommand(std::shared_ptr<corvane::core::IFrameRoutineProvider> routines,
                std::shared_ptr<configs::LevelBasedConfigs> configs)
        : routines_(std::move(routines)), configs_(std::move(configs)) {}

protected:
    void ExecuteSync() override;
    virtual float Seconds(const configs::LevelSettings& settings) const = 0;

private:
    static engine::Routine Wait(std::shared_ptr<WaitCommand> self, float seconds);

    std::shared_ptr<corvane::core::IFrameRoutineProvider> routines_;
    std::shared_ptr<configs::LevelBasedConfigs> configs_;
};

/// `LevelPreviewDelay`.
class WaitPreviewCommand : public WaitCommand {
public:
    using WaitCommand::WaitCommand;

protected:
    float Seconds(const configs::LevelSettings& s) const override { return s.LevelPreviewDelay; }
};

/// `LevelCompleteDelay`.
class WaitAfterLevelCompletingCommand : public WaitCommand {
public:
    using WaitCommand::WaitCommand;

protected:
    float Seconds(const configs::LevelSettings& s) const override { return s.LevelCompleteDelay; }
};

/// `LevelFailDelay`.
class WaitAfterLevelFailingCommand : public WaitCommand {
public:
    using WaitCommand::WaitCommand;

protected:
    float Seconds(const configs::LevelSettings& s) const override { return s.LevelFailDelay; }
};

}  // namespace game::levelbased
