#pragma once

#include <optional>
#include <string_view>

#include "engine/resources/FieldTypes.h"

namespace game::bowhold {

/// The value of E named `text`, if any.
template <typename E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& entry : EnumNames(E{})) {
        if (entry.name == text)
            return entry.value;
    }
    return std::nullopt;
}

/// The name of `value`, or "" for a value without one.
template <typename E>
std::string_view NameOfEnum(E value) {
    for (const auto& entry : EnumNames(value)) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

}  // namespace game::bowhold
