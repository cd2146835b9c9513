#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/commands/LockableCommand.h"
#include "framework/corvane/core/FrameRoutineProvider.h"
#include "game/flow/Splash.h"

namespace game::flow {

/// Switches to `Scene()`: unloads, one at a time, every loaded scene but "Loader" and "Splash",
/// loads `Scene()` additively, tests every 0.1 s whether it is loaded, then makes it active and
/// unlocks. With `BlockExecution()` the sequence waits for that.
class SwitchSceneCommand : public corvane::commands::LockableCommand {
public:
    explicit SwitchSceneCommand(std::shared_ptr<corvane::core::IFrameRoutineProvider> provider)
        : provider_(std::move(provider)) {}
    virtual std::string Scene() const = 0;
    virtual bool BlockExecution() const { return true; }

protected:
    void ExecuteSync() override;

private:
    static engine::Routine Load(std::shared_ptr<SwitchSceneCommand> self);
    std::shared_ptr<corvane::core::IFrameRoutineProvider> provider_;
};

class SwitchToGameCommand : public SwitchSceneCommand {
public:
    using SwitchSceneCommand::SwitchSceneCommand;
    std::string Scene() const override { return "Game"; }
};

/// Starts loading "Game" without holding the sequence.
class StartGameSceneLoadingCommand : public SwitchSceneCommand {
public:
    using SwitchSceneCommand::SwitchSceneCommand;
    std::string Scene() const override { return "Game"; }
    bool BlockExecution() const override { return false; }
};

/// Unloads "Game" and holds the sequence until that has completed.
class UnloadGameSceneCommand : public corvane::commands::LockableCommand {
public:
    explicit UnloadGameSceneCommand(std::shared_ptr<corvane::core::IFrameRoutineProvider> provider)
        : provider_(std::move(provider)) {}

protected:
    void ExecuteSync() override;

private:
    static engine::Routine Unload(std::shared_ptr<UnloadGameSceneCommand> self);
    std::shared_ptr<corvane::core::IFrameRoutineProvider> provider_;
};

/// A step that drives the splash (`ISplash`).
class SplashCommand : public corvane::commands::Command {
public:
    explicit SplashCommand(std::shared_ptr<ISplash> splash) : splash_(std::move(splash)) {}

protected:
    std::shared_ptr<ISplash> splash_;
};

class InitSplashCommand : public SplashCommand {
public:
    using SplashCommand::SplashCommand;
    engine::Task<void> Execute() override;
};

/// Starts removing the splash over 0.9 s and finishes at once.
class RemoveSplashCommand : public SplashCommand {
public:
    using SplashCommand::SplashCommand;
    engine::Task<void> Execute() override;
};

}  // namespace game::flow
