#pragma once

#include <memory>

#include "framework/corvane/configs/IConfigServiceWrapper.h"

namespace corvane::configs {

class RemoteConfigService;

/// The remote configuration service as a config source; without a service instance every
/// fetch completes at once with nothing.
class RemoteConfigServiceWrapper : public IConfigServiceWrapper {
public:
    /// Seconds a fetched set stays fresh. 1 hour.
    static constexpr double CacheExpirationSeconds = 3600.0;

    /// Uses the service's default instance.
    RemoteConfigServiceWrapper();
    explicit RemoteConfigServiceWrapper(std::shared_ptr<RemoteConfigService> service)
        : service_(std::move(service)) {}

    engine::Task<void> FetchAsync() override;
    bool ApplyFetched() override;
    std::vector<std::string> GetKeys(const std::string& configNamespace) override;
    std::unique_ptr<IConfigValueWrapper> GetValue(const std::string& key,
                                                  const std::string& configNamespace) override;
    void LogExceptionDetails(std::exception_ptr error) override;

private:
    std::shared_ptr<RemoteConfigService> service_;
};

class RemoteConfigsServiceProvider : public IConfigServiceProvider {
public:
    std::string Name() const override { return "Remote Config Service"; }
    int Priority() const override { return 10; }
    std::shared_ptr<IConfigServiceWrapper> CreateWrapper() override {
        return std::make_shared<RemoteConfigServiceWrapper>();
    }
};

}  // namespace corvane::configs
