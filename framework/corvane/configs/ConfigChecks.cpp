/*
 * Rejects bad config values by throwing `ConfigParseError` through `Fail`; a check that returns
 * has passed. `Known` runs `Id` first, so an id of the wrong form is reported as such.
 */
#include "framework/corvane/configs/ConfigChecks.h"

#include <algorithm>
#include <cmath>

#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {

void ConfigChecks::Fail(std::string_view what, std::string_view problem) {
    throw ConfigParseError(std::string(what) + ": " + std::string(problem));
}

void ConfigChecks::Id(const std::string& id, std::string_view what) {
    // `unsigned char` keeps bytes above 127 from turning negative, which `std::isalnum` does not
    // accept.
    auto safe = [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    };
    // At most 64 characters of the id are quoted, which bounds the message for an overlong one.
    if (id.empty() || id.size() > 64 || !std::all_of(id.begin(), id.end(), safe))
        Fail(what, std::string("'").append(id, 0, 64).append("' is not a valid id"));
}

void ConfigChecks::Known(const std::string& id, std::span<const std::string_view> known,
                         std::string_view what) {
    Id(id, what);
    if (std::find(known.begin(), known.end(), id) == known.end())
        Fail(what, "'" + id + "' is not a known id");
}

void ConfigChecks::Count(long long value, std::string_view what) {
    if (value < 0)
        Fail(what, "must not be negative, got " + std::to_string(value));
}

void ConfigChecks::Amount(double value, std::string_view what) {
    // `isfinite` also catches NaN, which the comparison with 0.0 would let through.
    if (!std::isfinite(value) || value < 0.0)
        Fail(what, "must be a finite number not below 0");
}

void ConfigChecks::Position(long long position, size_t size, std::string_view what) {
    // With size 3, positions 1 to 3 pass while 0 and 4 fail; an empty list refuses every position.
    if (position < 1 || static_cast<size_t>(position) > size) {
        Fail(what,
             "position " + std::to_string(position) + " is outside 1.." + std::to_string(size));
    }
}

}  // namespace corvane::configs
