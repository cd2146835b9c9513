#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"

namespace corvane::analytics::adapters {

class IStatsService;
struct StatsSettings;

/// Starts the second analytics service with the API key of `StatsSettings` when the container
/// initialises; a failing start is logged and the application goes on.
class StatsInitializer : public engine::IInitializable {
public:
    void Inject(std::shared_ptr<IStatsService> service, std::shared_ptr<StatsSettings> settings);
    void Initialize() override;

private:
    std::shared_ptr<IStatsService> service_;
    std::shared_ptr<StatsSettings> settings_;
};

}  // namespace corvane::analytics::adapters
