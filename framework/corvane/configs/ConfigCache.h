#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "framework/corvane/configs/ConfigMeta.h"
#include "framework/corvane/configs/ConfigRules.h"
#include "framework/corvane/configs/IConfigProvider.h"

namespace corvane::configs {

class IMetaExtractor;
class IVersionProvider;

class IConfigCache {
public:
    virtual ~IConfigCache() = default;
    /// The kept text, replaced first by a fresh one from the provider when the rules allow.
    virtual std::string GetOrUpdateConfig(const std::string& key, bool useMultiConfig) = 0;
    /// The kept config, fetched and kept first when missing; none when nowhere to be found.
    virtual std::optional<Config> GetConfig(const std::string& key, bool useMultiConfig) = 0;
    /// Keeps `freshText` under `key` when nothing is kept there, else replaces the kept config
    /// when the rules allow; an empty text changes nothing.
    virtual void UpdateConfig(const std::string& key, const std::string& freshText) = 0;
    virtual void Serialize(CacheSave save) = 0;
    virtual CacheSave Deserialize() const = 0;
};

/// The configs applied in earlier runs, between the fillers and the remote fetcher.
class ConfigCache : public IConfigCache, public IConfigProvider, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<IConfigCache>;

    explicit ConfigCache(std::shared_ptr<IConfigProvider> provider)
        : provider_(std::move(provider)) {}
    void Inject(std::shared_ptr<IMetaExtractor> metaExtractor,
                std::shared_ptr<IVersionProvider> versionProvider);
    /// Builds the rule chain.
    void Initialize() override;

    std::string GetOrUpdateConfig(const std::string& key, bool useMultiConfig) override;
    std::optional<Config> GetConfig(const std::string& key, bool useMultiConfig) override;
    void UpdateConfig(const std::string& key, const std::string& freshText) override;
    void Serialize(CacheSave save) override { configs_ = std::move(save.configs); }
    CacheSave Deserialize() const override { return CacheSave{configs_}; }

    std::string GetConfigOf(const std::string& key) override {
        return GetOrUpdateConfig(key, false);
    }
    std::string GetMultiConfigOf(const std::string& key) override {
        return GetOrUpdateConfig(key, true);
    }

private:
    std::optional<Config> Fetch(const std::string& key, bool useMultiConfig);
    std::optional<Config> Split(const std::string& key, const std::string& text) const;

    std::shared_ptr<IConfigProvider> provider_;
    std::shared_ptr<IMetaExtractor> metaExtractor_;
    std::shared_ptr<IVersionProvider> versionProvider_;
    std::map<std::string, Config> configs_;
    std::unique_ptr<IConfigRule> rules_;
};

}  // namespace corvane::configs
