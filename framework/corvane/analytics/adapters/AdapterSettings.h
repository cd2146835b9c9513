#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace corvane::analytics::adapters {

/// The settings asset "Settings/StatsSettings" of the second analytics service.
struct StatsSettings {
    /// The service's API key; empty in the sources, set in the asset.
    std::string ApiKey;
    /// Events that upload the buffer at once.
    std::vector<std::string> FlushEvents{"level_start", "level_finish", "tutorial"};

    static constexpr const char* ResourcePath = "Settings/StatsSettings";
    template <typename F>
    static void Describe(F& f) {
        f.Field("ApiKey", &StatsSettings::ApiKey);
        f.Field("FlushEvents", &StatsSettings::FlushEvents);
    }
    bool Validate() const { return !ApiKey.empty(); }
};

/// The settings asset "AttributionSettings" (at the root of the resources).
struct AttributionSettings {
    /// Switches the service's own debug output on. Default false.
    bool IsDebugLog = false;
    /// The account key the service starts with.
    std::string DeveloperKey;
    /// iOS ID is equal to AppStore app ID.
    std::string IosAppId;

    static constexpr const char* ResourcePath = "AttributionSettings";
    template <typename F>
    static void Describe(F& f) {
        f.Field("IsDebugLog", &AttributionSettings::IsDebugLog);
        f.Field("DeveloperKey", &AttributionSettings::DeveloperKey);
        f.Field("IosAppId", &AttributionSettings::IosAppId);
    }
    bool Validate() const { return !DeveloperKey.empty(); }
};

/// The asset at `T::ResourcePath`, or null when there is none. A malformed asset throws
/// `engine::ResourceError`.
template <typename T>
std::shared_ptr<T> LoadAdapterSettings() {
    if (!engine::Resources::Exists(T::ResourcePath))
        return nullptr;
    return engine::Resources::LoadSettings<T>(T::ResourcePath);
}

}  // namespace corvane::analytics::adapters
