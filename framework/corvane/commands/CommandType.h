#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "framework/corvane/commands/Command.h"

namespace corvane::commands {

/// A command type as a binding stores it: its full name and how the container creates it.
struct CommandType {
    std::string fullName;
    std::function<std::shared_ptr<ICommand>(engine::Container&, const engine::ExtraArgs*)> create;

    template <typename C>
    static CommandType Of() {
        static_assert(std::is_base_of_v<ICommand, C>, "a command type must be an ICommand");
        return {engine::TypeName<C>(),
                [](engine::Container& container, const engine::ExtraArgs* extras) {
                    return std::static_pointer_cast<ICommand>(container.Instantiate<C>(extras));
                }};
    }
};

}  // namespace corvane::commands
