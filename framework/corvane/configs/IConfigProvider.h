#pragma once

#include <string>

namespace corvane::configs {

/// Config texts by key.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;
    virtual std::string GetConfigOf(const std::string& key) = 0;
    /// Every entry whose key starts with `key`, JSON arrays joined into one array.
    virtual std::string GetMultiConfigOf(const std::string& key) = 0;
};

}  // namespace corvane::configs
