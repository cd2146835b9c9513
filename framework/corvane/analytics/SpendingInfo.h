#pragma once

#include <optional>
#include <string>

namespace corvane::analytics {

/// What a purchase bought. `Empty()` has neither field.
struct SpendingInfo {
    std::optional<std::string> ItemType;
    std::optional<std::string> ItemId;

    static SpendingInfo Empty() { return {}; }
    /// True when both fields are present and non-empty.
    bool IsValid() const { return ItemType && !ItemType->empty() && ItemId && !ItemId->empty(); }
    /// "'<type>':'<id>'"; an absent field reads as empty.
    std::string ToString() const {
        return "'" + ItemType.value_or("") + "':'" + ItemId.value_or("") + "'";
    }
};

}  // namespace corvane::analytics
