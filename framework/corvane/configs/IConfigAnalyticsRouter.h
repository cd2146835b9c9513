#pragma once

#include <string>

namespace corvane::configs {

/// Reports an applied config that belongs to an A/B test.
class IConfigAnalyticsRouter {
public:
    virtual ~IConfigAnalyticsRouter() = default;
    virtual void SendEventAboutAppliedConfig(const std::string& key, bool useMultiConfig,
                                             const std::string& config) = 0;
};

}  // namespace corvane::configs
