#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/commands/LockableCommand.h"
#include "framework/vexmoor/input/IInputProvider.h"
#include "game/bowhold/battlefield/BattlefieldDirector.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"

namespace game::bowhold {

/// Finds the view of the level just loaded; a failure is reported through the task.
class PrepareLevelViewCommand : public corvane::commands::Command {
public:
    explicit PrepareLevelViewCommand(std::shared_ptr<ILevelViewProvider> levelViewProvider)
        : levelViewProvider_(std::move(levelViewProvider)) {}

    engine::Task<void> Execute() override {
        levelViewProvider_->FindLevelView();
        co_return;
    }

private:
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
};

/// Starts the battle: the director begins directing. Never holds its sequence.
class StartLevelCommand : public corvane::commands::LockableCommand {
public:
    explicit StartLevelCommand(std::shared_ptr<BattlefieldDirector> director)
        : director_(std::move(director)) {}

protected:
    void ExecuteSync() override { director_->StartDirecting(); }

private:
    std::shared_ptr<BattlefieldDirector> director_;
};

/// Calls one switch of the player's pointer input; completes at once.
template <void (vexmoor::input::IInputProvider::*Switch)()>
class InputSwitchCommand : public corvane::commands::Command {
public:
    explicit InputSwitchCommand(std::shared_ptr<vexmoor::input::IInputProvider> inputProvider)
        : inputProvider_(std::move(inputProvider)) {}

    engine::Task<void> Execute() override {
        ((*inputProvider_).*Switch)();
        co_return;
    }

private:
    std::shared_ptr<vexmoor::input::IInputProvider> inputProvider_;
};

/// Switches the player's pointer input on.
class EnableInputCommand : public InputSwitchCommand<&vexmoor::input::IInputProvider::Enable> {
public:
    using InputSwitchCommand::InputSwitchCommand;
};

/// Switches the player's pointer input off; a press in progress is forgotten.
class DisableInputCommand : public InputSwitchCommand<&vexmoor::input::IInputProvider::Disable> {
public:
    using InputSwitchCommand::InputSwitchCommand;
};

}  // namespace game::bowhold
