#include "framework/corvane/configs/MetaExtractor.h"

#include <nlohmann/json.hpp>

#include "framework/corvane/configs/ConfigErrors.h"

namespace corvane::configs {
namespace {

std::string OptionalText(const nlohmann::json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end() || found->is_null())
        return {};
    return found->get<std::string>();
}

ConfigMeta ReadMeta(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object())
        throw ConfigParseError("meta is not an object");
    ConfigMeta meta;
    if (std::string type = OptionalText(json, "type"); !type.empty())
        meta.type = type;
    if (auto found = json.find("priority"); found != json.end() && !found->is_null())
        meta.priority = found->get<int>();
    meta.appVersion = OptionalText(json, "appVersion");
    meta.abTestName = OptionalText(json, "abTestName");
    meta.abVariant = OptionalText(json, "abVariant");
    return meta;
}

}  // namespace

Config MetaExtractor::SplitConfig(const std::string& text) const {
    const size_t marker = text.find(Marker);
    if (marker == std::string::npos)
        return Config{ConfigMeta{}, text};
    size_t start = std::string::npos;
    size_t end = std::string::npos;
    int depth = 0;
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
    Config config;
    try {
        config.meta = ReadMeta(text.substr(start, end - start + 1));
    } catch (const nlohmann::json::exception& e) {
        throw ConfigParseError(std::string("Could not read meta: ") + e.what());
    }
    std::string rest = text.substr(0, start) + text.substr(end + 1);
    size_t length = 5;
    if (marker + length < rest.size() && rest[marker + length] == ':')
        ++length;
    config.value = rest.erase(marker, length);
    return config;
}

}  // namespace corvane::configs
