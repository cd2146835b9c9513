/*
 * Runs a command list one step at a time against one signal object. Execute hands a heap copy of
 * the sequencer to the coroutine Run, which creates, awaits and checks one command before moving
 * to the next. The run ends after the last command, at a canceled or throwing step, or once the
 * container is gone.
 */
#include "framework/corvane/commands/Sequencer.h"

#include "engine/log/Log.h"

namespace corvane::commands {

Sequencer::Sequencer(engine::Container& container,
                     std::shared_ptr<const std::vector<CommandType>> commands,
                     std::shared_ptr<const void> signal, std::type_index signalType)
    : container_(container),
      containerLifetime_(container.Lifetime()),
      commands_(std::move(commands)),
      signal_(std::move(signal)),
      signalType_(signalType) {}

engine::Task<void> Sequencer::Execute() {
    if (commands_->empty())
        return engine::CompletedTask();
    // The coroutine owns this copy, so the caller's sequencer may be a local that dies while a
    // step waits. The index advances in the copy; the caller's own stays 0.
    return Run(std::make_shared<Sequencer>(*this));
}

void Sequencer::LogCanceled(const std::string& commandName) const {
    std::string skipped;
    // With commands A, B, C and A canceled at index 0, this lists B and C.
    for (size_t i = static_cast<size_t>(currentCommandIndex_) + 1; i < commands_->size(); ++i) {
        if (!skipped.empty())
            skipped += "\n";
        skipped += (*commands_)[i].fullName;
    }
    engine::Log::Warning(engine::Format("Command: {0} was canceled. Commands:\n{1}\nwere skipped",
                                        commandName, skipped));
}

engine::Task<void> Sequencer::Run(std::shared_ptr<Sequencer> self) {
    engine::ExtraArgs extras;
    extras.AddRaw(self->signalType_, const_cast<void*>(self->signal_.get()));
    const auto& commands = *self->commands_;
    for (; self->currentCommandIndex_ < static_cast<int>(commands.size());
         ++self->currentCommandIndex_) {
        // Checked before each step because `container_` is a plain reference, which dangles if the
        // container was destroyed during a wait.
        if (self->containerLifetime_.expired())
            co_return;
        const CommandType& type = commands[static_cast<size_t>(self->currentCommandIndex_)];
        std::shared_ptr<ICommand> command;
        try {
            command = type.create(self->container_, &extras);
            co_await command->Execute();
        } catch (...) {
            engine::Log::Error(
                engine::Format("Error occurred while processing command for signal: {0}. See next "
                               "log for more details",
                               engine::TypeName(self->signalType_)));
            engine::Log::Error(engine::DescribeError(std::current_exception()));
            throw;
        }
        if (command->IsCanceled()) {
            self->LogCanceled(type.fullName);
            co_return;
        }
    }
}

}  // namespace corvane::commands
