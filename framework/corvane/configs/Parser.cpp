/*
 * Takes a config text through fixed stages: depth check, parse, cleaning, then the caller's fill
 * callback. ParseJson supplies that callback from its template, so the header needs only the JSON
 * library's forward declarations.
 */
#include "framework/corvane/configs/Parser.h"

#include <nlohmann/json.hpp>

#include "engine/io/TextDepth.h"
#include "engine/resources/ResourceError.h"
#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {
namespace {

/// Drops null members and polymorphic type annotations, recursively.
void Clean(nlohmann::json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null() || it.key() == "$type") {
                // erase returns the element after the removed one, so the iterator advances here
                // without the increment used below.
                it = json.erase(it);
            } else {
                Clean(*it);
                ++it;
            }
        }
    } else if (json.is_array()) {
        for (auto& element : json)
            Clean(element);
    }
}

}  // namespace

void Parser::ParseInto(const std::string& text,
                       const std::function<void(const nlohmann::json&)>& fill) const {
    // Cleaning and reading recurse: a deep text from outside must not reach them.
    if (std::optional<std::string> deep = engine::JsonTooDeep(text))
        throw ConfigParseError("Config text is " + *deep);
    // With exceptions turned off, malformed text comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw ConfigParseError("Config text is not valid JSON");
    Clean(json);
    try {
        fill(json);
    } catch (const engine::ResourceError& e) {
        // Callers then see one error type for bad syntax and bad fields.
        throw ConfigParseError(e.what());
    }
}

}  // namespace corvane::configs
