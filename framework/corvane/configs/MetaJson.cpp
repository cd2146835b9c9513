/*
 * Turns a parsed JSON object into a `ConfigMeta`, treating absent and null fields alike. Fields of
 * the wrong kind raise `ConfigParseError` with the field name and the offending value, rather than
 * being converted silently.
 */
#include "framework/corvane/configs/MetaJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {
namespace {

std::string OptionalText(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    if (!found->is_string())
        throw ConfigParseError(std::string("\"") + name + "\" must be a text, got " +
                               found->dump());
    return found->get<std::string>();
}

}  // namespace

int WholeNumber(const nlohmann::json& value, const char* name) {
    constexpr int64_t lowest = std::numeric_limits<int>::min();
    constexpr int64_t highest = std::numeric_limits<int>::max();
    // Unsigned values are tested first because nlohmann also reports them as integers. Read as
    // `int64_t`, 18446744073709551615 would turn into -1 and pass the range test. A value out of
    // range leaves its branch and reaches the throw below.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(highest))
            return static_cast<int>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number >= lowest && number <= highest)
            return static_cast<int>(number);
    } else if (value.is_number_float()) {
        // Compared as doubles before any conversion: converting an out-of-range double to an
        // integer is undefined.
        const double number = value.get<double>();
        // Whole floats are accepted: `1e3` gives 1000, while 2.5 differs from its truncation and
        // is rejected.
        if (number == std::trunc(number) && number >= static_cast<double>(lowest) &&
            number <= static_cast<double>(highest))
            return static_cast<int>(number);
    }
    throw ConfigParseError(std::string("\"") + name + "\" must be a whole number from " +
                           std::to_string(lowest) + " to " + std::to_string(highest) + ", got " +
                           value.dump());
}

ConfigMeta MetaFromJson(const nlohmann::json& object) {
    // Needed because `find` on a JSON array just reports nothing found, which would yield a
    // default meta instead of an error.
    if (!object.is_object())
        throw ConfigParseError("meta is not an object");
    ConfigMeta meta;
    // An empty type counts as absent, so the default of `ConfigMeta` stays.
    if (std::string type = OptionalText(object, "type"); !type.empty())
        meta.type = type;
    if (auto found = object.find("priority"); found != object.end() && !found->is_null())
        meta.priority = WholeNumber(*found, "priority");
    meta.appVersion = OptionalText(object, "appVersion");
    meta.abTestName = OptionalText(object, "abTestName");
    meta.abVariant = OptionalText(object, "abVariant");
    return meta;
}

}  // namespace corvane::configs
