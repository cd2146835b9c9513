#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/corvane/configs/ConfigMeta.h"

namespace corvane::configs {

/// Reads the members of a meta object (missing or null members keep their defaults; an empty
/// type is "forever"). Throws `ConfigParseError` for a member of the wrong type or a priority
/// that is not a whole number within the range of int.
ConfigMeta MetaFromJson(const nlohmann::json& object);

/// `value` as an int; throws `ConfigParseError` naming `name` when it is not a whole number
/// within the range of int ("priority": 1e10, 2.5, "high").
int WholeNumber(const nlohmann::json& value, const char* name);

}  // namespace corvane::configs
