#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/corvane/configs/IConfigServiceWrapper.h"

namespace corvane::configs {

/// The texts shipped under the resource folder "Configs/": key = file name without extension.
class ResourcesConfigWrapper : public IConfigServiceWrapper {
public:
    /// Loads every text at once; completes at once.
    engine::Task<void> FetchAsync() override;
    bool ApplyFetched() override { return true; }
    /// In ascending order of name.
    std::vector<std::string> GetKeys(const std::string& configNamespace) override;
    std::unique_ptr<IConfigValueWrapper> GetValue(const std::string& key,
                                                  const std::string& configNamespace) override;
    void LogExceptionDetails(std::exception_ptr error) override;

private:
    std::map<std::string, std::string> texts_;
};

class ResourcesConfigs : public IConfigServiceProvider {
public:
    std::string Name() const override { return "Resources Configs"; }
    int Priority() const override { return 0; }
    std::shared_ptr<IConfigServiceWrapper> CreateWrapper() override {
        return std::make_shared<ResourcesConfigWrapper>();
    }
};

}  // namespace corvane::configs
