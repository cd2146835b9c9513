/*
 * Separates the meta object from the config text around it. The object is found by counting
 * braces, checked for depth, then parsed by `MetaFromJson`.
 */
#include "framework/corvane/configs/MetaExtractor.h"

#include <nlohmann/json.hpp>

#include "engine/io/TextDepth.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/MetaJson.h"

namespace corvane::configs {

Config MetaExtractor::SplitConfig(const std::string& text) const {
    // A text without the marker is valid: it is returned whole with a default meta.
    const size_t marker = text.find(Marker);
    if (marker == std::string::npos)
        return Config{ConfigMeta{}, text};
    size_t start = std::string::npos;
    size_t end = std::string::npos;
    int depth = 0;
    // For `_meta{"a":{}}` the depth goes 1, 2, 1, 0, so the last brace ends the object.
    for (size_t i = marker; i < text.size() && end == std::string::npos; ++i) {
        if (text[i] == '{') {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (text[i] == '}' && depth > 0 && --depth == 0) {
            end = i;
        }
    }
    if (start == std::string::npos || end == std::string::npos)
        throw ConfigParseError("Could not extract meta. \n" + text);
    const std::string object = text.substr(start, end - start + 1);
    if (std::optional<std::string> deep = engine::JsonTooDeep(object))
        throw ConfigParseError("Could not read meta: " + *deep);
    Config config;
    try {
        config.meta = MetaFromJson(nlohmann::json::parse(object));
    } catch (const std::exception& e) {
        throw ConfigParseError(std::string("Could not read meta: ") + e.what());
    }
    // The marker lies before `start`, so its index still holds in `rest`.
    // `_meta:{"priority":1}[7]` becomes `_meta:[7]`, and erasing six characters leaves `[7]`.
    std::string rest = text.substr(0, start) + text.substr(end + 1);
    size_t length = 5;
    if (marker + length < rest.size() && rest[marker + length] == ':')
        ++length;
    config.value = rest.erase(marker, length);
    return config;
}

}  // namespace corvane::configs
