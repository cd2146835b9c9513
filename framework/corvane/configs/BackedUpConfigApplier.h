#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/corvane/configs/IConfigAnalyticsRouter.h"
#include "framework/corvane/configs/IConfigProvider.h"

namespace corvane::configs {

/// Applies a key's text from `Primary`, falling back to `Secondary` when the read or the action
/// fails (an invalid primary text thus falls back to the secondary one).
class BackedUpConfigApplier {
public:
    BackedUpConfigApplier(std::shared_ptr<IConfigProvider> primary,
                          std::shared_ptr<IConfigProvider> secondary,
                          std::shared_ptr<IConfigAnalyticsRouter> analyticsRouter);

    /// Throws the secondary's error when both fail.
    void ApplyConfigOf(const std::string& key,
                       const std::function<void(const std::string&)>& action, bool useMultiConfig);

    IConfigProvider& Primary() const { return *primary_; }
    IConfigProvider& Secondary() const { return *secondary_; }

private:
    void ApplyFrom(IConfigProvider& provider, const std::string& key,
                   const std::function<void(const std::string&)>& action, bool useMultiConfig);

    std::shared_ptr<IConfigProvider> primary_;
    std::shared_ptr<IConfigProvider> secondary_;
    std::shared_ptr<IConfigAnalyticsRouter> analyticsRouter_;
};

}  // namespace corvane::configs
