/*
 * Holds the service and settings from Inject until Initialize starts the service with them.
 */
#include "framework/corvane/analytics/adapters/StatsInitializer.h"

#include "framework/corvane/analytics/adapters/AdapterStart.h"

namespace corvane::analytics::adapters {

void StatsInitializer::Inject(std::shared_ptr<IStatsService> service,
                              std::shared_ptr<StatsSettings> settings) {
    service_ = std::move(service);
    settings_ = std::move(settings);
}

void StatsInitializer::Initialize() {
    // Inject must have run with non-null pointers, as both are dereferenced here.
    StartStats(*service_, *settings_);
}

}  // namespace corvane::analytics::adapters
