#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/di/Container.h"
#include "engine/resources/Resources.h"

namespace corvane::commands {

namespace detail {
template <typename... Cs>
struct FirstSettings;
template <typename C, typename... Rest>
struct FirstSettings<C, Rest...> {
    using Type =
        std::conditional_t<engine::detail::Described<C>, C, typename FirstSettings<Rest...>::Type>;
};
template <>
struct FirstSettings<> {
    using Type = void;
};
}  // namespace detail

/// Completes `binding` so that it resolves to the settings asset loaded from `path` + "/" + the
/// name of its first contract that is a settings type ("Settings" when `path` is empty): a
/// single instance created when the container is built.
template <typename... Cs>
engine::BindStatement<Cs...>& FromResourceSettings(engine::BindStatement<Cs...>& binding,
                                                   std::string_view path = {}) {
    using T = typename detail::FirstSettings<Cs...>::Type;
    static_assert(!std::is_void_v<T>,
                  "FromResourceSettings needs a settings type (one with a static Describe)");
    std::string resource =
        std::string(path.empty() ? "Settings" : path) + "/" + engine::ShortTypeName(typeid(T));
    return binding
        .FromMethod(
            [resource](engine::Container&) { return engine::Resources::LoadSettings<T>(resource); })
        .AsSingle()
        .NonLazy();
}

template <typename... Cs>
engine::BindStatement<Cs...>& FromResourceSettings(engine::BindStatement<Cs...>&& binding,
                                                   std::string_view path = {}) {
    return FromResourceSettings(binding, path);
}

}  // namespace corvane::commands
