/*
 * Finds the A/B test behind an applied config and reports it to analytics. The meta comes from the
 * cache first; only when the cache returns none is the passed text split to get it. A config whose
 * meta has no test name sends nothing.
 */
#include "framework/corvane/configs/ConfigAnalyticsRouter.h"

#include <optional>

#include "engine/log/Log.h"
#include "framework/corvane/configs/AnalyticsWrapper.h"
#include "framework/corvane/configs/ConfigCache.h"
#include "framework/corvane/configs/MetaExtractor.h"

namespace corvane::configs {

void ConfigAnalyticsRouter::Inject(std::shared_ptr<IMetaExtractor> metaExtractor,
                                   std::shared_ptr<IConfigCache> cache,
                                   std::shared_ptr<IAnalyticsWrapper> analytics) {
    metaExtractor_ = std::move(metaExtractor);
    cache_ = std::move(cache);
    analytics_ = std::move(analytics);
}

void ConfigAnalyticsRouter::SendEventAboutAppliedConfig(const std::string& key, bool useMultiConfig,
                                                        const std::string& config) {
    std::optional<ConfigMeta> meta;
    // With `ConfigCache` behind `cache_`, this lookup can itself fetch and keep a missing config,
    // so it is not a pure read.
    if (std::optional<Config> cached = cache_->GetConfig(key, useMultiConfig)) {
        meta = cached->meta;
    } else {
        // A failed split leaves `meta` empty, so the check below logs the key as well and returns
        // without an event.
        try {
            meta = metaExtractor_->SplitConfig(config).meta;
        } catch (const std::exception& e) {
            engine::Log::Error("Failed to parse config for analytics: " + config);
            engine::Log::Error(e.what());
        }
    }
    if (!meta) {
        engine::Log::Error("Failed to get meta for config: " + key + "\n" + config);
        return;
    }
    if (meta->abTestName.empty())
        return;
    analytics_->SendEvent(
        "ab_test_config_applied",
        {{"config_name", key}, {"ab_test_name", meta->abTestName}, {"variant", meta->abVariant}});
}

}  // namespace corvane::configs
