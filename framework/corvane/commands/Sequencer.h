#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "framework/corvane/commands/CommandType.h"

namespace corvane::commands {

/// One run of one sequence: creates each command through the container, offering the fired
/// signal as an extra argument, and runs them strictly in order. A cancelled step skips the
/// rest (logged as a warning); a failing step stops the run, is logged, and its error goes on
/// to the unobserved-error handler. A run whose container is destroyed while it waits ends
/// there, without creating its later steps.
class Sequencer {
public:
    /// `signal` is the fired instance (kept alive for the run) and `signalType` its type.
    Sequencer(engine::Container& container,
              std::shared_ptr<const std::vector<CommandType>> commands,
              std::shared_ptr<const void> signal, std::type_index signalType);

    /// Starts the run; returns when it reaches its first step that does not finish at once.
    /// The returned task completes at the end of the run (callers need not keep it).
    engine::Task<void> Execute();

    int CurrentCommandIndex() const { return currentCommandIndex_; }

private:
    static engine::Task<void> Run(std::shared_ptr<Sequencer> self);
    void LogCanceled(const std::string& commandName) const;

    engine::Container& container_;
    std::weak_ptr<const void> containerLifetime_;
    std::shared_ptr<const std::vector<CommandType>> commands_;
    std::shared_ptr<const void> signal_;
    std::type_index signalType_;
    int currentCommandIndex_ = 0;
};

}  // namespace corvane::commands
