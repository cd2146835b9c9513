#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/commands/CommandType.h"

namespace corvane::commands {

/// One per binding statement: subscribes to its signal on creation and starts a fresh
/// `Sequencer` for every firing; unsubscribes when the container is disposed.
class SignalCommandWrapper : public engine::IDisposable {
public:
    /// Copies a fired signal so that its run can still read it after `Fire` returned.
    using SignalCopier = std::shared_ptr<const void> (*)(const void*);

    SignalCommandWrapper(engine::Container& container, std::type_index signalType,
                         std::string identifier,
                         std::shared_ptr<const std::vector<CommandType>> commands,
                         SignalCopier copier);

    void Dispose() override { subscription_.Reset(); }

private:
    void OnSignalFired(const void* signal);

    engine::Container& container_;
    std::type_index signalType_;
    std::string identifier_;
    std::shared_ptr<const std::vector<CommandType>> commands_;
    SignalCopier copier_;
    engine::Subscription subscription_;
};

}  // namespace corvane::commands
