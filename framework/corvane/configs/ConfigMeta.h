#pragma once

#include <map>
#include <string>

namespace corvane::configs {

/// `ConfigMeta::type` values.
struct ConfigMetaType {
    static constexpr const char* Forever = "forever";
    static constexpr const char* Version = "single_version";
    static constexpr const char* ConcreteVersion = "concrete_version";
    static constexpr const char* Every = "every_time";
};

/// When a newer text may replace a kept one, and its A/B test. Empty texts mean "no value".
struct ConfigMeta {
    std::string type = ConfigMetaType::Forever;
    int priority = 0;
    /// Dotted version ("1.4.2").
    std::string appVersion;
    std::string abTestName;
    std::string abVariant;
};

/// A config text without its meta part, with that meta.
struct Config {
    ConfigMeta meta;
    std::string value;
};

/// The kept configs by key as asked for (case-sensitive).
struct CacheSave {
    std::map<std::string, Config> configs;
};

}  // namespace corvane::configs
