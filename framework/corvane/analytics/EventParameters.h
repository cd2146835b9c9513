#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace corvane::analytics {

/// One event parameter value; enumeration values are passed as their names.
using ParameterValue = std::variant<int, float, bool, std::string>;
/// Event parameters in the order they were added; names are expected to be unique.
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

/// The value as text: ints and floats as numbers, bools as "True"/"False", text as it is.
std::string ParameterText(const ParameterValue& value);

}  // namespace corvane::analytics
