#pragma once

#include <memory>

#include "engine/async/Scheduler.h"
#include "framework/corvane/commands/Command.h"
#include "framework/corvane/core/FrameRoutineProvider.h"

namespace corvane::core {

/// Waits for the next frame (a zero-second wait), then finishes.
class WaitFrameCommand : public commands::Command {
public:
    explicit WaitFrameCommand(std::shared_ptr<IFrameRoutineProvider> provider)
        : provider_(std::move(provider)) {}
    engine::Task<void> Execute() override { co_await engine::Delay(0.0); }

private:
    std::shared_ptr<IFrameRoutineProvider> provider_;
};

}  // namespace corvane::core
