/*
 * Decides whether a fresh config may take the place of a kept one by passing both metas along a
 * chain of rules. Each rule either answers or hands the pair to `NextRule`, so the order of the
 * links is part of the logic. `TypeRule` ends the chain by always answering. The version rules
 * also consult the version provider.
 */
#include "framework/corvane/configs/ConfigRules.h"

#include "framework/corvane/configs/VersionProvider.h"

namespace corvane::configs {

bool ConfigRule::ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const {
    return NextRule ? NextRule->ShouldReplace(oldMeta, newMeta) : false;
}

bool PriorityRule::ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const {
    if (newMeta.priority != oldMeta.priority)
        return newMeta.priority > oldMeta.priority;
    return ConfigRule::ShouldReplace(oldMeta, newMeta);
}

bool EveryTimeRule::ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const {
    if (newMeta.type == ConfigMetaType::Every)
        return true;
    return ConfigRule::ShouldReplace(oldMeta, newMeta);
}

bool ConcreteVersionRule::ShouldReplace(const ConfigMeta& oldMeta,
                                        const ConfigMeta& newMeta) const {
    // A concrete version is settled here either way: a mismatch returns false and never reaches
    // `TypeRule`, where rank 3 would beat a kept "forever" of rank 1.
    if (newMeta.type == ConfigMetaType::ConcreteVersion)
        return versions_.ParseVersionString(newMeta.appVersion) == versions_.CurrentVersion();
    return ConfigRule::ShouldReplace(oldMeta, newMeta);
}

bool NewVersionRule::ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const {
    // Without a new version the pair moves on, and in `TypeRule` rank 2 can still replace rank 1.
    if (newMeta.type == ConfigMetaType::Version && versions_.IsNewVersion())
        return true;
    return ConfigRule::ShouldReplace(oldMeta, newMeta);
}

int TypeRule::Rank(const std::string& type) {
    if (type == ConfigMetaType::Forever)
        return 1;
    if (type == ConfigMetaType::Version)
        return 2;
    if (type == ConfigMetaType::ConcreteVersion)
        return 3;
    if (type == ConfigMetaType::Every)
        return 4;
    return 0;
}

bool TypeRule::ShouldReplace(const ConfigMeta& oldMeta, const ConfigMeta& newMeta) const {
    return Rank(newMeta.type) > Rank(oldMeta.type);
}

std::unique_ptr<IConfigRule> BuildRuleChain(const IVersionProvider& versions) {
    // Built from the tail because each link owns its successor. The version rules keep references,
    // so `versions` must outlive the chain.
    auto type = std::make_unique<TypeRule>();
    auto newVersion = std::make_unique<NewVersionRule>(versions);
    newVersion->NextRule = std::move(type);
    auto concrete = std::make_unique<ConcreteVersionRule>(versions);
    concrete->NextRule = std::move(newVersion);
    auto every = std::make_unique<EveryTimeRule>();
    every->NextRule = std::move(concrete);
    auto priority = std::make_unique<PriorityRule>();
    priority->NextRule = std::move(every);
    return priority;
}

}  // namespace corvane::configs
