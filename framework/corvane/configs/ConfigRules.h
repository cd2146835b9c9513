#pragma once

#include <memory>

#include "framework/corvane/configs/ConfigMeta.h"

namespace corvane::configs {

class IVersionProvider;

class IConfigRule {
public:
    virtual ~IConfigRule() = default;
    /// Whether a fresh config with `newMeta` replaces a kept one with `oldMeta`.
    virtual bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const = 0;
};

/// A link of the rule chain; by default asks the next rule (none: keep).
class ConfigRule : public IConfigRule {
public:
    bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const override;
    std::unique_ptr<IConfigRule> NextRule;
};

/// Higher fresh priority replaces, lower keeps, equal asks the next rule.
class PriorityRule : public ConfigRule {
public:
    bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const override;
};

class EveryTimeRule : public ConfigRule {
public:
    bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const override;
};

/// "concrete_version" replaces exactly when its `appVersion` is the running version.
class ConcreteVersionRule : public ConfigRule {
public:
    explicit ConcreteVersionRule(const IVersionProvider& versions) : versions_(versions) {}
    bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const override;

private:
    const IVersionProvider& versions_;
};

/// "single_version" replaces on the first run of a new app version.
class NewVersionRule : public ConfigRule {
public:
    explicit NewVersionRule(const IVersionProvider& versions) : versions_(versions) {}
    bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const override;

private:
    const IVersionProvider& versions_;
};

/// The end of the chain: a higher type rank replaces; lower or equal keeps.
class TypeRule : public ConfigRule {
public:
    bool ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const override;
    /// "forever" 1, "single_version" 2, "concrete_version" 3, "every_time" 4, others 0.
    static int Rank(const std::string& type);
};

/// Priority → every time → concrete version → new version → type.
std::unique_ptr<IConfigRule> BuildRuleChain(const IVersionProvider& versions);

}  // namespace corvane::configs
