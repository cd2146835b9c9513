/*
 * Keeps one event per pair of signal type and identifier: Declare creates it, and firing or
 * subscribing goes through Channel, which throws for an undeclared pair.
 */
#include "engine/di/SignalBus.h"

namespace engine {

void SignalBus::Declare(std::type_index type, std::string_view id) {
    auto& channel = channels_[{type, std::string(id)}];
    // Declaring a pair again keeps the existing event and so its subscribers.
    if (!channel)
        channel = std::make_unique<Event<const void*>>();
}

Event<const void*>& SignalBus::Channel(std::type_index type, std::string_view id,
                                       const char* action) {
    auto it = channels_.find({type, std::string(id)});
    if (it == channels_.end()) {
        std::string name = TypeName(type);
        if (!id.empty())
            name += " with identifier '" + std::string(id) + "'";
        throw SignalError(std::string("Cannot ") + action + " signal " + name +
                          ": it was not declared");
    }
    return *it->second;
}

}  // namespace engine
