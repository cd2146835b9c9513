#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace corvane::commands {

/// One step of a signal-bound sequence. Commands are created as shared objects, so a step
/// that starts work outliving its `Execute` call can keep itself alive.
class ICommand : public std::enable_shared_from_this<ICommand> {
public:
    virtual ~ICommand() = default;
    virtual bool IsCanceled() const = 0;
    /// Completes when the command is done.
    virtual engine::Task<void> Execute() = 0;
};

/// An asynchronous step: finished when the task of `Execute` completes.
class Command : public ICommand {
public:
    bool IsCanceled() const override { return isCanceled_; }

protected:
    /// Marks this command cancelled: the rest of its run is skipped once it finishes.
    void Cancel() { isCanceled_ = true; }

private:
    bool isCanceled_ = false;
};

}  // namespace corvane::commands
