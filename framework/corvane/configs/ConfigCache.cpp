/*
 * Keeps one config per key and lets the rule chain decide whether a newer text takes its place.
 * Texts come from the provider through `Fetch` or from the caller through `UpdateConfig`, and both
 * pass `Split`, which separates meta from value. `Inject` must come before `Initialize`, which
 * builds the rules from the version provider. Until the rules exist, missing configs are added but
 * a fresh text replaces no kept one.
 */
#include "framework/corvane/configs/ConfigCache.h"

#include "engine/log/Log.h"
#include "framework/corvane/configs/ConfigErrors.h"
#include "framework/corvane/configs/MetaExtractor.h"
#include "framework/corvane/configs/VersionProvider.h"

namespace corvane::configs {

void ConfigCache::Inject(std::shared_ptr<IMetaExtractor> metaExtractor,
                         std::shared_ptr<IVersionProvider> versionProvider) {
    metaExtractor_ = std::move(metaExtractor);
    versionProvider_ = std::move(versionProvider);
}

void ConfigCache::Initialize() {
    rules_ = BuildRuleChain(*versionProvider_);
}

// A provider error is logged and becomes `nullopt`, so a failed fetch leaves the kept config in
// use.
std::optional<Config> ConfigCache::Fetch(const std::string& key, bool useMultiConfig) {
    std::string text;
    try {
        text = useMultiConfig ? provider_->GetMultiConfigOf(key) : provider_->GetConfigOf(key);
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to fetch config from provider: " + key);
        engine::Log::Error(e.what());
        return std::nullopt;
    }
    return Split(key, text);
}

std::optional<Config> ConfigCache::Split(const std::string& key, const std::string& text) const {
    if (text.empty())
        return std::nullopt;
    try {
        return metaExtractor_->SplitConfig(text);
    } catch (const std::exception& e) {
        engine::Log::Error("Failed to parse config with key: " + key +
                           ". Please check that config has valid meta or no meta at all.\n" + text);
        engine::Log::Error(e.what());
        // The whole text is kept with default meta (type "forever", priority 0), so an unreadable
        // meta part does not lose the config.
        return Config{ConfigMeta{}, text};
    }
}

std::optional<Config> ConfigCache::GetConfig(const std::string& key, bool useMultiConfig) {
    if (auto found = configs_.find(key); found != configs_.end())
        return found->second;
    std::optional<Config> fetched = Fetch(key, useMultiConfig);
    if (fetched)
        configs_[key] = *fetched;
    return fetched;
}

void ConfigCache::UpdateConfig(const std::string& key, const std::string& freshText) {
    std::optional<Config> fresh = Split(key, freshText);
    if (!fresh)
        return;
    auto kept = configs_.find(key);
    if (kept == configs_.end()) {
        configs_.emplace(key, std::move(*fresh));
    } else if (rules_ && rules_->ShouldReplace(kept->second.meta, fresh->meta)) {
        kept->second = std::move(*fresh);
    }
}

std::string ConfigCache::GetOrUpdateConfig(const std::string& key, bool useMultiConfig) {
    std::optional<Config> kept = GetConfig(key, useMultiConfig);
    // The provider is asked even when the key is kept, since the rules need the fresh meta to
    // compare.
    std::optional<Config> fresh = Fetch(key, useMultiConfig);
    if (fresh && kept && rules_ && rules_->ShouldReplace(kept->meta, fresh->meta)) {
        configs_[key] = *fresh;
        kept = fresh;
    }
    if (!kept)
        throw ConfigKeyNotFoundError("Config of " + key + " is neither cached nor fetched");
    return kept->value;
}

}  // namespace corvane::configs
