#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// One named value of an enum. An enum is read and written by name when a function
/// `std::span<const engine::EnumName<E>> EnumNames(E)` is declared beside it (found by
/// argument-dependent lookup); it is always readable by integer.
template <typename E>
struct EnumName {
    std::string_view name;
    E value;
};

namespace detail {

template <typename M>
concept NamedEnum = std::is_enum_v<M> && requires(M e) {
    EnumNames(e);
};

template <typename M>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {};

/// Maps from names to values: JSON objects.
template <typename M>
struct IsMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsMap<std::map<std::string, V, C, A>> : std::true_type {};

/// True when `value` is representable in the integer type M.
template <typename M, typename V>
constexpr bool FitsIn(V value) {
    static_assert(std::is_integral_v<M> && std::is_integral_v<V>);
    return std::in_range<M>(value);
}

/// True when `value` is a whole number representable in M, so converting it is defined.
template <typename M>
bool WholeFitsIn(double value) {
    static_assert(std::is_integral_v<M>);
    if (!std::isfinite(value) || value != std::trunc(value))
        return false;
    // Both bounds are zero or powers of two, exact as doubles; the upper one is exclusive.
    constexpr double lower = static_cast<double>(std::numeric_limits<M>::min());
    constexpr double upper = (static_cast<double>(std::numeric_limits<M>::max() / 2) + 1.0) * 2.0;
    return value >= lower && value < upper;
}

}  // namespace detail
}  // namespace engine
