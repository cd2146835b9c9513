/*
 * Runs the synchronous work, then waits for the unlock only if that work locked.
 */
#include "framework/corvane/commands/LockableCommand.h"

namespace corvane::commands {

engine::Task<void> LockableCommand::Execute() {
    ExecuteSync();
    if (isExecutionLocked_)
        co_await tcs_.GetTask();
}

}  // namespace corvane::commands
