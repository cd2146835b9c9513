#pragma once

#include <memory>
#include <utility>

#include "framework/corvane/commands/LockableCommand.h"

namespace game::bowhold {

class ILevelViewProvider;

/// Plays the fall of the level's castle: its damage view throws the stones left, and its
/// archers are thrown away from the castle's position. Fails with `std::runtime_error` when no
/// level view or castle is in place. Finishes at once; the throw plays on.
class DestroyCastleAnimationCommand : public corvane::commands::LockableCommand {
public:
    explicit DestroyCastleAnimationCommand(std::shared_ptr<ILevelViewProvider> levelViewProvider)
        : levelViewProvider_(std::move(levelViewProvider)) {}

protected:
    void ExecuteSync() override;

private:
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
};

}  // namespace game::bowhold
