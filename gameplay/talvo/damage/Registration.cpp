/*
 * Enters the damage components in the engine's global registry under fixed names; templates refer
 * to components by these strings, so renaming one breaks templates that use it.
 */
#include "gameplay/talvo/damage/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "gameplay/talvo/damage/AttackReceiver.h"
#include "gameplay/talvo/damage/DamageHandler.h"
#include "gameplay/talvo/damage/DummyAffectTarget.h"

namespace talvo::damage {

void RegisterDamageComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<AttackReceiver>("AttackReceiver");
    registry.Register<DamageHandler>("DamageHandler");
    registry.Register<DummyAffectTarget>("DummyAffectTarget");
}

}  // namespace talvo::damage
