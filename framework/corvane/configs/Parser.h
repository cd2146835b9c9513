#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/Fields.h"

namespace corvane::configs {

/// Turns config texts into values of their records' described fields (engine/resources/
/// Fields.h), checks included. Only the concrete types a config class declares are built: a
/// polymorphic type annotation ("$type") in the text is ignored, never instantiated. Enum values
/// are read by name, null values are ignored (the member keeps its default).
class Parser {
public:
    /// Throws `ConfigParseError` on invalid JSON, a type mismatch, a number outside its field's
    /// range or a failed check; the message starts with the value's path under `name`
    /// ("level_[3].BasicCompletedCoins: must not be negative, got -5").
    template <typename T>
    T ParseJson(const std::string& text, std::string_view name = "config") const {
        static_assert(
            !requires(const T& t) { t.Validate(); },
            "config records declare their checks in Describe; Validate() is not called");
        T value{};
        ParseInto(text, [&value, name](const nlohmann::json& json) {
            engine::detail::ReadContext context;
            engine::detail::Compile<T>(engine::detail::JsonView(json, context, std::string(name)))(
                value, {});
        });
        return value;
    }

private:
    void ParseInto(const std::string& text,
                   const std::function<void(const nlohmann::json&)>& fill) const;
};

}  // namespace corvane::configs
