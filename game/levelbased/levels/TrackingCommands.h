#pragma once

#include <memory>

#include "framework/corvane/commands/LockableCommand.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::levelbased {

/// Stamps the start of the current level; finishes at once.
class TrackLevelStartingCommand : public corvane::commands::LockableCommand {
public:
    explicit TrackLevelStartingCommand(std::shared_ptr<ILevelProvider> levelProvider)
        : levelProvider_(std::move(levelProvider)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<ILevelProvider> levelProvider_;
};

/// Stamps the end of the current level; finishes at once.
class TrackLevelEndedCommand : public corvane::commands::LockableCommand {
public:
    explicit TrackLevelEndedCommand(std::shared_ptr<ILevelProvider> levelProvider)
        : levelProvider_(std::move(levelProvider)) {}

protected:
    void ExecuteSync() override;
    Level& CurrentLevel() const;

private:
    std::shared_ptr<ILevelProvider> levelProvider_;
};

/// The end stamp, and the level counts as completed.
class TrackLevelCompletionCommand : public TrackLevelEndedCommand {
public:
    using TrackLevelEndedCommand::TrackLevelEndedCommand;

protected:
    void ExecuteSync() override;
};

/// The end stamp, not completed, ended by "Player was killed".
class TrackLevelFailingCommand : public TrackLevelEndedCommand {
public:
    using TrackLevelEndedCommand::TrackLevelEndedCommand;

protected:
    void ExecuteSync() override;
};

}  // namespace game::levelbased
