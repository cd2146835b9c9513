#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Fields.h"

namespace corvane::configs {

namespace detail {
template <typename T>
concept SelfValidating = requires(const T& t) {
    t.Validate();
};
template <typename T>
struct IsList : std::false_type {};
template <typename E, typename A>
struct IsList<std::vector<E, A>> : std::true_type {};

template <typename T>
void ValidateValue(const T& value) {
    if constexpr (SelfValidating<T>) {
        value.Validate();
    } else if constexpr (IsList<T>::value) {
        for (const auto& element : value)
            ValidateValue(element);
    }
}
}  // namespace detail

/// Turns config texts into values. Only the concrete types a config class declares are built:
/// a polymorphic type annotation ("$type") in the text is ignored, never instantiated. Enum
/// values are read by name, null values are ignored (the member keeps its default), and a type
/// with a `Validate() const` member is checked after reading.
class Parser {
public:
    /// Throws `ConfigParseError` on invalid JSON, a type mismatch or a failed check.
    template <typename T>
    T ParseJson(const std::string& text) const {
        T value{};
        ParseInto(text, [&value](const nlohmann::json& json) {
            engine::detail::ReadContext context{"config text", {}, nullptr};
            engine::detail::Compile<T>(engine::detail::JsonView(json, context, {}))(value, {});
        });
        Checked([&value] { detail::ValidateValue(value); });
        return value;
    }

private:
    void ParseInto(const std::string& text,
                   const std::function<void(const nlohmann::json&)>& fill) const;
    static void Checked(const std::function<void()>& check);
};

}  // namespace corvane::configs
