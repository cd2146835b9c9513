#pragma once

#include <memory>

#include "gameplay/talvo/damage/AffectResolver.h"
#include "gameplay/talvo/damage/AttackModifier.h"

namespace talvo::damage {

class IAffectResolversProvider {
public:
    virtual ~IAffectResolversProvider() = default;
    /// A new resolver owning `attackModifier`, already subscribed to its updater. Throws
    /// `TypeMappingException` when no resolver fits; nothing is subscribed then.
    virtual std::unique_ptr<IAffectResolver> GetResolverFor(
        std::unique_ptr<AttackModifier> attackModifier) = 0;
};

/// Picks the resolver by the modifier's affect type; every resolver it makes is updated by
/// the one updater it holds.
class AffectResolversFactory final : public IAffectResolversProvider {
public:
    explicit AffectResolversFactory(IResolversUpdater& updater) : updater_(&updater) {}

    std::unique_ptr<IAffectResolver> GetResolverFor(
        std::unique_ptr<AttackModifier> attackModifier) override;

private:
    IResolversUpdater* updater_;
};

}  // namespace talvo::damage
