#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/commands/LockableCommand.h"

namespace game::bowhold {
class CastleSectionsObserver;
class ILevelViewProvider;
class TargetsProvider;
}  // namespace game::bowhold

namespace game::levelbased {

/// Has the level view build the level's castle, then lets the sections observer follow it
/// with the castle's camera aimer; fails with `std::runtime_error` when no level view is in
/// place or the castle has no camera aimer. Finishes at once.
class InitCastleCommand : public corvane::commands::LockableCommand {
public:
    InitCastleCommand(std::shared_ptr<bowhold::ILevelViewProvider> levelViewProvider,
                      std::shared_ptr<bowhold::CastleSectionsObserver> sectionsObserver)
        : levelViewProvider_(std::move(levelViewProvider)),
          sectionsObserver_(std::move(sectionsObserver)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<bowhold::ILevelViewProvider> levelViewProvider_;
    std::shared_ptr<bowhold::CastleSectionsObserver> sectionsObserver_;
};

/// Drops every target of the previous level. Finishes at once.
class InitializeTargetProviderCommand : public corvane::commands::LockableCommand {
public:
    explicit InitializeTargetProviderCommand(std::shared_ptr<bowhold::TargetsProvider> targets)
        : targets_(std::move(targets)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<bowhold::TargetsProvider> targets_;
};

/// Has the level view spawn the level's enemies; fails with `std::runtime_error` when no level
/// view is in place. Finishes at once.
class CreateUnitsCommand : public corvane::commands::Command {
public:
    explicit CreateUnitsCommand(std::shared_ptr<bowhold::ILevelViewProvider> levelViewProvider)
        : levelViewProvider_(std::move(levelViewProvider)) {}
    engine::Task<void> Execute() override;

private:
    std::shared_ptr<bowhold::ILevelViewProvider> levelViewProvider_;
};

/// Registers the castle wall as the player's target: its defence takes the hits, and it stands
/// at the point of the castle's bounds closest to the enemies parent. Fails with
/// `std::runtime_error` when the level has no view, castle or defence. Finishes at once.
class ProvideCastleTargetCommand : public corvane::commands::LockableCommand {
public:
    ProvideCastleTargetCommand(std::shared_ptr<bowhold::TargetsProvider> targets,
                               std::shared_ptr<bowhold::ILevelViewProvider> levelViewProvider)
        : targets_(std::move(targets)), levelViewProvider_(std::move(levelViewProvider)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<bowhold::TargetsProvider> targets_;
    std::shared_ptr<bowhold::ILevelViewProvider> levelViewProvider_;
};

}  // namespace game::levelbased
