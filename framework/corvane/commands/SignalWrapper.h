#pragma once

#include <memory>

#include "engine/di/SignalBus.h"
#include "framework/corvane/commands/Command.h"

namespace corvane::commands {

/// A step that fires a new S (with its interfaces); finished at once.
template <typename S>
class SignalWrapper : public Command {
public:
    explicit SignalWrapper(std::shared_ptr<engine::SignalBus> bus) : signalBus_(std::move(bus)) {}
    engine::Task<void> Execute() override {
        signalBus_->FireWithInterfaces(S{});
        return engine::CompletedTask();
    }

private:
    std::shared_ptr<engine::SignalBus> signalBus_;
};

}  // namespace corvane::commands
