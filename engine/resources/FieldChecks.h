#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/resources/FieldTypes.h"

// Checks of described fields, the arguments after the member in a `Describe`:
//
//   f.Field("Price", &BoosterSetting::Price, engine::NonNegative{});
//   f.Field("Items", &ShopGroupConfig::Items, engine::OneOf{BoosterTypeNames()});
//
// A check is a callable taking the field's value and giving the problem in plain words
// ("must not be negative, got -5"), or nothing when the value is fine. A check that does not
// take the field's type applies to each element of a list or each value of a map. What a failed
// check does is the reader's: settings, templates and configs reject the document, saves keep
// the field's default.

namespace engine {

namespace detail {
std::string NumberText(double value);
}  // namespace detail

/// The value is not below zero.
struct NonNegative {
    template <typename V>
    requires std::is_arithmetic_v<V> std::optional<std::string>
    operator()(V value) const {
        if (value >= V{})
            return std::nullopt;
        return "must not be negative, got " + detail::NumberText(static_cast<double>(value));
    }
};

/// The value is `minimum` or more.
struct AtLeast {
    double minimum;
    template <typename V>
    requires std::is_arithmetic_v<V> std::optional<std::string>
    operator()(V value) const {
        if (static_cast<double>(value) >= minimum)
            return std::nullopt;
        return "must be at least " + detail::NumberText(minimum) + ", got " +
               detail::NumberText(static_cast<double>(value));
    }
};

/// The value lies within [minimum, maximum].
struct InRange {
    double minimum;
    double maximum;
    template <typename V>
    requires std::is_arithmetic_v<V> std::optional<std::string>
    operator()(V value) const {
        const auto v = static_cast<double>(value);
        if (v >= minimum && v <= maximum)
            return std::nullopt;
        return "must be within " + detail::NumberText(minimum) + ".." +
               detail::NumberText(maximum) + ", got " + detail::NumberText(v);
    }
};

/// An id that is safe in a resource path: 1 to 64 characters of A-Z, a-z, 0-9, '_', '-', '.',
/// not made of dots alone ("." and ".." name folders).
struct SafeId {
    std::optional<std::string> operator()(const std::string& id) const;
};

/// The text is one of `names` (which outlive the check).
struct OneOf {
    std::span<const std::string_view> names;
    std::optional<std::string> operator()(const std::string& id) const;
};

/// An enum value that has a name in `EnumNames`; `noun` says what it is ("booster type").
struct KnownEnum {
    std::string_view noun;
    template <typename E>
    requires detail::NamedEnum<E> std::optional<std::string>
    operator()(E value) const {
        for (const auto& entry : EnumNames(value)) {
            if (entry.value == value)
                return std::nullopt;
        }
        return "unknown " + std::string(noun) + " (" +
               std::to_string(static_cast<long long>(value)) + ")";
    }
};

/// A list, map or text that is not empty.
struct NotEmpty {
    template <typename V>
    requires requires(const V& v) { v.empty(); }
    std::optional<std::string> operator()(const V& value) const {
        if (!value.empty())
            return std::nullopt;
        return std::string("must not be empty");
    }
};

/// A reference (`Handle<T>`) that names an object: a template that leaves it out or sets it to
/// null is refused instead of building something that fails later.
struct Required {
    template <typename V>
    requires requires(const V& v) { v.IsAlive(); }
    std::optional<std::string> operator()(const V& reference) const {
        if (reference.IsAlive())
            return std::nullopt;
        return std::string("must reference an object, got none");
    }
};

/// Applies `check` to every key of a map.
template <typename Check>
struct Keys {
    Check check;
    template <typename V>
    requires detail::IsMap<V>::value std::optional<std::string>
    operator()(const V& map) const {
        for (const auto& entry : map) {
            if (auto problem = check(entry.first))
                return problem;
        }
        return std::nullopt;
    }
};
template <typename Check>
Keys(Check) -> Keys<Check>;

/// For record checks: `position` counts from 1 within a list of `size` entries.
std::optional<std::string> OneBasedIndex(long long position, size_t size);

namespace detail {

/// A failed check: the problem and the part of the value it concerns, as a path suffix
/// ("" for the value itself, "[2]" for a list element, ".Coin" for a map value).
struct CheckFailure {
    std::string suffix;
    std::string problem;
    /// The same part as a JSON pointer ("/2", "/Coin"), to show the entry's own value.
    std::string pointer;
};

/// `key` as one step of a JSON pointer.
inline std::string PointerStep(std::string_view key) {
    std::string step(1, '/');
    for (char c : key) {
        if (c == '~')
            step += "~0";
        else if (c == '/')
            step += "~1";
        else
            step += c;
    }
    return step;
}

/// The first failure of `check` on `value`, applied element-wise to lists and maps when it
/// does not take the value's type.
template <typename V, typename Check>
std::optional<CheckFailure> FindProblem(const V& value, const Check& check) {
    if constexpr (std::is_invocable_v<const Check&, const V&>) {
        if (std::optional<std::string> problem = check(value))
            return CheckFailure{{}, std::move(*problem), {}};
    } else if constexpr (IsVector<V>::value) {
        for (size_t i = 0; i < value.size(); ++i) {
            if (auto failure = FindProblem(value[i], check)) {
                std::string index(1, '[');
                index.append(std::to_string(i)).push_back(']');
                failure->suffix.insert(0, index);
                failure->pointer.insert(0, PointerStep(std::to_string(i)));
                return failure;
            }
        }
    } else if constexpr (IsMap<V>::value) {
        for (const auto& [key, element] : value) {
            if (auto failure = FindProblem(element, check)) {
                failure->suffix = "." + key + failure->suffix;
                failure->pointer.insert(0, PointerStep(key));
                return failure;
            }
        }
    } else {
        static_assert(std::is_invocable_v<const Check&, const V&>,
                      "a field check that takes neither the field's type nor its elements'");
    }
    return std::nullopt;
}

/// The first failure of any of `checks`.
template <typename V, typename... Checks>
std::optional<CheckFailure> FirstProblem(const V& value, const Checks&... checks) {
    std::optional<CheckFailure> failure;
    ((failure = failure ? failure : FindProblem(value, checks)), ...);
    return failure;
}

}  // namespace detail
}  // namespace engine
