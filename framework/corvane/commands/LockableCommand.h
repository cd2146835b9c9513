#pragma once

#include "engine/async/Task.h"
#include "framework/corvane/commands/Command.h"

namespace corvane::commands {

/// A step whose work is synchronous (`ExecuteSync`) but which may hold its sequence until a
/// later `Unlock()`: calling `Lock()` during `ExecuteSync` makes the run wait for it.
class LockableCommand : public ICommand {
public:
    bool IsCanceled() const override { return isCanceled_; }
    engine::Task<void> Execute() final;

    /// Holds the run after `ExecuteSync`; only has effect when called during it.
    void Lock() { isExecutionLocked_ = true; }
    /// Releases the run (or makes a later lock finish at once); further calls do nothing.
    void Unlock() { tcs_.TrySetResult(true); }

protected:
    virtual void ExecuteSync() = 0;
    void Cancel() { isCanceled_ = true; }

private:
    bool isCanceled_ = false;
    bool isExecutionLocked_ = false;
    engine::CompletionSource<bool> tcs_;
};

}  // namespace corvane::commands
