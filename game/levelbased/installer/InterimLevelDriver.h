#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"
#include "framework/corvane/commands/Command.h"

namespace engine {
class SignalBus;
}

namespace game::levelbased {

struct Level;

/// Plays the level loop without windows until the level windows exist, which replace it:
/// where the home window would open the battle begins, and where a result window would open
/// its button is pressed, so levels follow one another on their own. It is reached through
/// the steps below, which stand where the window steps go in the level sequences.
class InterimLevelDriver : public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<>;

    void Inject(std::shared_ptr<engine::SignalBus> signalBus) { signalBus_ = std::move(signalBus); }
    /// Follows `PrepareLevel` to know the level in place.
    void Initialize() override;

    /// Fires `SwitchingToGame`, as the home window does when it closes.
    void LeaveHome();
    /// Logs "level <number> (<id>) completed" (or "failed") for the level in place, then fires
    /// `LevelCompleted` (or `LevelFailed`) with interfaces, as the result window's button does.
    void LeaveResult(bool completed);

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<Level> level_;
    engine::Subscription prepareLevel_;
};

/// A step that hands over to the driver a frame later, as a player's press comes after the
/// window has opened.
class InterimDriverCommand : public corvane::commands::Command {
public:
    explicit InterimDriverCommand(std::shared_ptr<InterimLevelDriver> driver)
        : driver_(std::move(driver)) {}
    engine::Task<void> Execute() final;

protected:
    virtual void Drive(InterimLevelDriver& driver) = 0;

private:
    std::shared_ptr<InterimLevelDriver> driver_;
};

/// In place of the home window: goes on to the battle.
class InterimLeaveHomeCommand : public InterimDriverCommand {
public:
    using InterimDriverCommand::InterimDriverCommand;

protected:
    void Drive(InterimLevelDriver& driver) override { driver.LeaveHome(); }
};

/// In place of the level-completed window: goes on to the next level.
class InterimLeaveCompletedLevelCommand : public InterimDriverCommand {
public:
    using InterimDriverCommand::InterimDriverCommand;

protected:
    void Drive(InterimLevelDriver& driver) override { driver.LeaveResult(true); }
};

/// In place of the level-failed window: plays the level again.
class InterimLeaveFailedLevelCommand : public InterimDriverCommand {
public:
    using InterimDriverCommand::InterimDriverCommand;

protected:
    void Drive(InterimLevelDriver& driver) override { driver.LeaveResult(false); }
};

}  // namespace game::levelbased
