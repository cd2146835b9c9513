/*
 * Implements the id and position checks and the number text used in check messages. A check
 * returns nothing on success and a description of the problem otherwise.
 */
#include "engine/resources/FieldChecks.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace detail {
// Nine significant digits: 0.1 stays "0.1", while 1234567890 becomes "1.23456789e+09".
std::string NumberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}
}  // namespace detail

std::optional<std::string> SafeId::operator()(const std::string& id) const {
    auto safe = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    };
    // Also true for an empty id.
    const bool dotsOnly = id.find_first_not_of('.') == std::string::npos;
    if (!id.empty() && id.size() <= 64 && !dotsOnly && std::all_of(id.begin(), id.end(), safe))
        return std::nullopt;
    // Quotes at most 64 characters, so an overlong id cannot flood the message.
    return std::string("'").append(id, 0, 64).append("' is not a valid id");
}

std::optional<std::string> OneOf::operator()(const std::string& id) const {
    if (std::find(names.begin(), names.end(), id) != names.end())
        return std::nullopt;
    return std::string("'").append(id, 0, 64).append("' is not a known id");
}

std::optional<std::string> OneBasedIndex(long long position, size_t size) {
    // The lower bound is tested first, since a negative position would turn into a huge number in
    // the cast. With size 0 every position fails.
    if (position >= 1 && static_cast<unsigned long long>(position) <= size)
        return std::nullopt;
    return "position " + std::to_string(position) + " is outside 1.." + std::to_string(size);
}

}  // namespace engine
