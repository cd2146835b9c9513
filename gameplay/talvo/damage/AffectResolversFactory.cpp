/*
 * Turns a modifier into the resolver that will apply its damage. The affect type selects the
 * resolver class, a checked downcast hands the modifier over, and the resolver's constructor
 * subscribes it to the shared updater. An empty modifier, a class that does not match its affect
 * type and an unlisted affect type each throw before a resolver exists.
 */
#include "gameplay/talvo/damage/AffectResolversFactory.h"

#include <stdexcept>
#include <string>

#include "gameplay/talvo/damage/TypeMappingException.h"

namespace talvo::damage {

namespace {

[[noreturn]] void FailMapping(ModifierAffectType type) {
    throw TypeMappingException(std::string("Could not map AttackModifier AffectType ") + "'" +
                               ToString(type) + " to any of existing resolvers.'");
}

/// `modifier` as the class its resolver expects; a modifier that claims an affect type
/// without deriving from that type's base maps to no resolver either.
template <typename Expected>
std::unique_ptr<Expected> As(std::unique_ptr<AttackModifier>& modifier) {
    auto* expected = dynamic_cast<Expected*>(modifier.get());
    if (expected == nullptr)
        FailMapping(modifier->AffectType());
    // Released only once the cast has succeeded: until then the source pointer still owns the
    // modifier, so the failure path can read its affect type and the throw does not leak it.
    modifier.release();
    return std::unique_ptr<Expected>(expected);
}

}  // namespace

std::unique_ptr<IAffectResolver> AffectResolversFactory::GetResolverFor(
    std::unique_ptr<AttackModifier> attackModifier) {
    if (!attackModifier)
        throw std::invalid_argument("An attack holds an empty modifier; no resolver made");
    switch (attackModifier->AffectType()) {
        case ModifierAffectType::Continuous:
            return std::make_unique<ContinuousAffectResolver>(
                As<ContinuousAttackModifier>(attackModifier), *updater_);
        case ModifierAffectType::Ticking:
            return std::make_unique<TickingAffectResolver>(
                As<TickingAttackModifier>(attackModifier), *updater_);
        case ModifierAffectType::SingleTick:
            return std::make_unique<SingleHitResolver>(As<SingleTickAttackModifier>(attackModifier),
                                                       *updater_);
    }
    // Reached only by a value outside the three cases, which the message then shows as a number.
    FailMapping(attackModifier->AffectType());
}

}  // namespace talvo::damage
