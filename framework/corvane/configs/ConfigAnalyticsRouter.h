/*
 * Turns an applied config into at most one analytics event, using three shared collaborators.
 * `Inject` must hand them over before `SendEventAboutAppliedConfig` is called.
 */
#pragma once

#include <memory>

#include "engine/di/Lifecycle.h"
#include "framework/corvane/configs/IConfigAnalyticsRouter.h"

namespace corvane::configs {

// Forward declarations are enough here because the class holds these types only through
// `shared_ptr`.
class IAnalyticsWrapper;
class IConfigCache;
class IMetaExtractor;

/// Sends "ab_test_config_applied" for applied configs whose meta names an A/B test.
class ConfigAnalyticsRouter : public IConfigAnalyticsRouter {
public:
    using Interfaces = engine::InterfaceList<IConfigAnalyticsRouter>;
    void Inject(std::shared_ptr<IMetaExtractor> metaExtractor, std::shared_ptr<IConfigCache> cache,
                std::shared_ptr<IAnalyticsWrapper> analytics);
    void SendEventAboutAppliedConfig(const std::string& key, bool useMultiConfig,
                                     const std::string& config) override;

private:
    // Used only when `cache_` returns no config for the key.
    std::shared_ptr<IMetaExtractor> metaExtractor_;
    std::shared_ptr<IConfigCache> cache_;
    std::shared_ptr<IAnalyticsWrapper> analytics_;
};

}  // namespace corvane::configs
