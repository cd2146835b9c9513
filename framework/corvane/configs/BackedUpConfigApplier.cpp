/*
 * Reads a key's text, passes it to the caller's action and reports it, first with the primary
 * provider. If any of these steps throws a std::exception, the whole sequence is repeated with the
 * secondary. Other exception types are not caught and reach the caller without a second attempt.
 */
#include "framework/corvane/configs/BackedUpConfigApplier.h"

#include "engine/log/Log.h"

namespace corvane::configs {

BackedUpConfigApplier::BackedUpConfigApplier(
    std::shared_ptr<IConfigProvider> primary, std::shared_ptr<IConfigProvider> secondary,
    std::shared_ptr<IConfigAnalyticsRouter> analyticsRouter)
    : primary_(std::move(primary)),
      secondary_(std::move(secondary)),
      analyticsRouter_(std::move(analyticsRouter)) {}

void BackedUpConfigApplier::ApplyFrom(IConfigProvider& provider, const std::string& key,
                                      const std::function<void(const std::string&)>& action,
                                      bool useMultiConfig) {
    std::string text = useMultiConfig ? provider.GetMultiConfigOf(key) : provider.GetConfigOf(key);
    // The action comes before the report, so a text that the action rejects by throwing is never
    // reported as applied. The router is optional and may be null.
    action(text);
    if (analyticsRouter_)
        analyticsRouter_->SendEventAboutAppliedConfig(key, useMultiConfig, text);
}

void BackedUpConfigApplier::ApplyConfigOf(const std::string& key,
                                          const std::function<void(const std::string&)>& action,
                                          bool useMultiConfig) {
    // The action can run twice for one key, so it must cope with whatever a failed first attempt
    // left behind.
    try {
        ApplyFrom(*primary_, key, action, useMultiConfig);
        return;
    } catch (const std::exception& e) {
        engine::Log::Error(
            engine::Format("Exception while applying primary config values for key {0}, mc: "
                           "{1}:\r\n{2}",
                           key, useMultiConfig, e.what()));
    }
    try {
        ApplyFrom(*secondary_, key, action, useMultiConfig);
    } catch (const std::exception& e) {
        engine::Log::Error(
            engine::Format("Exception while applying secondary (!!!) config values for key {0}, "
                           "mc: {1}:\r\n{2}",
                           key, useMultiConfig, e.what()));
        // No further source remains, so the caller must handle this error.
        throw;
    }
}

}  // namespace corvane::configs
