/*
 * Connects a signal on the bus to a command list. The constructor subscribes, and each firing
 * starts a run of its own without waiting for it, so runs of one signal can overlap when their
 * steps wait.
 */
#include "framework/corvane/commands/SignalCommandWrapper.h"

#include "framework/corvane/commands/Sequencer.h"

namespace corvane::commands {

SignalCommandWrapper::SignalCommandWrapper(engine::Container& container, std::type_index signalType,
                                           std::string identifier,
                                           std::shared_ptr<const std::vector<CommandType>> commands,
                                           SignalCopier copier)
    : container_(container),
      signalType_(signalType),
      identifier_(std::move(identifier)),
      commands_(std::move(commands)),
      copier_(copier) {
    auto bus = container_.Resolve<engine::SignalBus>();
    // Subscribed last, once the members the handler reads are set. The handler holds a bare
    // `this`, so the subscription must not outlive the wrapper.
    subscription_ = bus->SubscribeRaw(signalType_, identifier_,
                                      [this](const void* signal) { OnSignalFired(signal); });
}

void SignalCommandWrapper::OnSignalFired(const void* signal) {
    Sequencer sequencer(container_, commands_, copier_(signal), signalType_);
    (void)sequencer.Execute();
}

}  // namespace corvane::commands
