/*
 * Ties the names used in templates to the component classes that implement them, through the
 * global registry. It covers movement, defence, attackers, units, spawning, and the rules and
 * states of unit behaviour. RegisterUnitComponents has to run before a template that names one of
 * these components is instantiated.
 */
#include "game/bowhold/units/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/units/AllyRangeUnit.h"
#include "game/bowhold/units/ForwardMovement.h"
#include "game/bowhold/units/ProjectileUnitAttacker.h"
#include "game/bowhold/units/Unit.h"
#include "game/bowhold/units/UnitAttacker.h"
#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/units/UnitPlaceholder.h"
#include "game/bowhold/units/UnitRoot.h"
#include "game/bowhold/units/UnitRules.h"
#include "game/bowhold/units/UnitStates.h"
#include "game/bowhold/units/UnitsSpawner.h"

namespace game::bowhold {

void RegisterUnitComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // Each string is the key that templates use, and here it equals the class name. Renaming a
    // class can leave its string alone, but changing a string breaks the templates that still use
    // the old one.
    registry.Register<ForwardMovement>("ForwardMovement");
    registry.Register<UnitDefence>("UnitDefence");
    registry.Register<UnitAttacker>("UnitAttacker");
    registry.Register<MeleeUnit>("MeleeUnit");
    registry.Register<RangeUnit>("RangeUnit");
    // StandStill has no entry because it is not a component: Unit::Awake creates it directly.
    registry.Register<AllyRangeUnit>("AllyRangeUnit");
    registry.Register<ProjectileUnitAttacker>("ProjectileUnitAttacker");
    registry.Register<UnitRoot>("UnitRoot");
    registry.Register<UnitPlaceholder>("UnitPlaceholder");
    registry.Register<UnitsSpawner>("UnitsSpawner");
    registry.Register<AttackChasingRule>("AttackChasingRule");
    registry.Register<AttackCooldownRule>("AttackCooldownRule");
    registry.Register<AttackReadinessRule>("AttackReadinessRule");
    registry.Register<DeathDamageRule>("DeathDamageRule");
    registry.Register<InitialState>("InitialState");
    registry.Register<IdleState>("IdleState");
    registry.Register<TargetMovementState>("TargetMovementState");
    registry.Register<AwaitingAttackState>("AwaitingAttackState");
    registry.Register<AttackState>("AttackState");
    registry.Register<DeathState>("DeathState");
}

}  // namespace game::bowhold
