#pragma once

#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "framework/corvane/commands/CommandType.h"
#include "framework/corvane/commands/SignalCommandWrapper.h"

namespace corvane::commands {

/// The fluent statement `BindSignalToCommand<S>(container).To<A>().To<B>()`: every firing of S
/// runs A, then B. One statement yields exactly one wrapper holding the whole list; two
/// statements for one signal give two independent sequences. Without `To` nothing is bound.
template <typename S>
class BindSignalCommandToBinder {
public:
    explicit BindSignalCommandToBinder(engine::Container& container)
        : container_(container), commands_(std::make_shared<std::vector<CommandType>>()) {}

    template <typename C>
    BindSignalCommandToBinder& To() {
        commands_->push_back(CommandType::Of<C>());
        if (bind_ != nullptr)
            container_.Unbind(*bind_);
        auto commands = commands_;
        auto& container = container_;
        bind_ = &container_.Bind<engine::IDisposable, SignalCommandWrapper>()
                     .FromMethod([commands, &container](engine::Container&) {
                         return std::make_shared<SignalCommandWrapper>(
                             container, typeid(S), std::string(), commands, &Copy);
                     })
                     .NonLazy()
                     .GetBinding();
        return *this;
    }

private:
    static std::shared_ptr<const void> Copy(const void* signal) {
        // A non-const object: a command may take the signal as `S&` and change it.
        return std::make_shared<S>(*static_cast<const S*>(signal));
    }

    engine::Container& container_;
    std::shared_ptr<std::vector<CommandType>> commands_;
    engine::detail::Binding* bind_ = nullptr;
};

template <typename S>
BindSignalCommandToBinder<S> BindSignalToCommand(engine::Container& container) {
    return BindSignalCommandToBinder<S>(container);
}

}  // namespace corvane::commands
