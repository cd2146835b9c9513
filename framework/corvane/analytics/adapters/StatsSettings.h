#pragma once

#include <string>
#include <vector>

namespace corvane::analytics::adapters {

/// Settings of the second analytics service (asset "Settings/StatsSettings").
struct StatsSettings {
    /// The service's API key; empty in the sources, set in the asset.
    std::string ApiKey;
    /// Events that upload the buffer at once.
    std::vector<std::string> FlushEvents{"level_start", "level_finish", "tutorial"};

    bool Validate() const { return !ApiKey.empty(); }
};

}  // namespace corvane::analytics::adapters
