/*
 * Turns one event parameter value into text by testing the variant's alternatives in turn.
 */
#include "framework/corvane/analytics/EventParameters.h"

#include <charconv>

namespace corvane::analytics {

std::string ParameterText(const ParameterValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    if (const auto* number = std::get_if<int>(&value))
        return std::to_string(*number);
    // Shortest text that reads back as the same float.
    char buffer[32];
    // Float is the alternative left over here; a new type in ParameterValue needs its own branch
    // above, or std::get throws. No terminator is written, so the returned end pointer bounds the
    // string.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value)).ptr;
    return std::string(buffer, end);
}

}  // namespace corvane::analytics
