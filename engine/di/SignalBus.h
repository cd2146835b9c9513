#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/TypeName.h"

namespace engine {

/// Firing or subscribing to a signal type that was never declared.
class SignalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The typed signal bus. A signal is a plain class; `FireWithInterfaces` also delivers it to the
/// subscribers of each interface in its `Interfaces` list, after those of its own type.
/// Delivery is synchronous, in subscription order; a listener added during a delivery is not
/// called in it, one removed during it is not called any more.
class SignalBus {
public:
    template <typename S>
    void DeclareSignal(std::string_view id = {}) {
        Declare(typeid(S), id);
    }
    /// Declares S and every interface it lists.
    template <typename S>
    void DeclareSignalWithInterfaces(std::string_view id = {}) {
        Declare(typeid(S), id);
        DeclareInterfaces<S>(id, Interfaces<S>{});
    }
    bool IsDeclared(std::type_index type, std::string_view id = {}) const {
        return channels_.contains({type, std::string(id)});
    }

    /// `listener(const S&)`; ends when the returned subscription is destroyed.
    template <typename S, typename F>
    Subscription Subscribe(F listener, std::string_view id = {}) {
        return Channel(typeid(S), id, "subscribe to")
            .Subscribe([listener = std::move(listener)](const void* s) {
                listener(*static_cast<const S*>(s));
            });
    }

    /// Type-erased form: `listener` receives the address of the fired signal.
    Subscription SubscribeRaw(std::type_index type, std::string_view id,
                              std::function<void(const void*)> listener) {
        return Channel(type, id, "subscribe to").Subscribe(std::move(listener));
    }

    /// Delivers to the subscribers of S only.
    template <typename S>
    void Fire(const S& signal, std::string_view id = {}) {
        Channel(typeid(S), id, "fire").Invoke(&signal);
    }
    template <typename S>
    void Fire(std::string_view id = {}) {
        Fire(S{}, id);
    }
    /// Delivers to the subscribers of S, then of each interface S lists, in that order. Every one
    /// of them must be declared.
    template <typename S>
    void FireWithInterfaces(const S& signal, std::string_view id = {}) {
        Event<const void*>& own = Channel(typeid(S), id, "fire");
        auto targets = InterfaceTargets(signal, id, Interfaces<S>{});
        own.Invoke(&signal);
        for (auto& [channel, address] : targets)
            channel->Invoke(address);
    }

private:
    template <typename S>
    static auto InterfacesOf(int) -> typename S::Interfaces;
    template <typename S>
    static auto InterfacesOf(...) -> InterfaceList<>;
    template <typename S>
    using Interfaces = decltype(InterfacesOf<S>(0));

    template <typename S, typename... Is>
    void DeclareInterfaces([[maybe_unused]] std::string_view id, InterfaceList<Is...>) {
        (Declare(typeid(Is), id), ...);
    }
    template <typename S, typename... Is>
    std::vector<std::pair<Event<const void*>*, const void*>> InterfaceTargets(
        [[maybe_unused]] const S& signal, [[maybe_unused]] std::string_view id,
        InterfaceList<Is...>) {
        return {{&Channel(typeid(Is), id, "fire"),
                 static_cast<const void*>(static_cast<const Is*>(&signal))}...};
    }

    void Declare(std::type_index type, std::string_view id);
    Event<const void*>& Channel(std::type_index type, std::string_view id, const char* action);

    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Event<const void*>>>
        channels_;
};

}  // namespace engine
