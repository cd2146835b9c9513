/*
 * Registers the concrete effect components in the global registry, each under a fixed name.
 */
#include "game/bowhold/effects/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/effects/BurningState.h"
#include "game/bowhold/effects/DefaultState.h"
#include "game/bowhold/effects/EffectsMachine.h"
#include "game/bowhold/effects/EnemyEffectsStarter.h"
#include "game/bowhold/effects/EnemyEffectsView.h"
#include "game/bowhold/effects/FrozenState.h"

namespace game::bowhold {

void RegisterEffectComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The string is the registered name, so renaming a class must not change it while templates
    // still use it. `EntityEffectsState` and `TimedEffectsState` are not listed because they are
    // abstract and cannot be instantiated.
    registry.Register<EnemyEffectsView>("EnemyEffectsView");
    registry.Register<EffectsMachine>("EffectsMachine");
    registry.Register<EnemyEffectsStarter>("EnemyEffectsStarter");
    registry.Register<DefaultState>("DefaultState");
    registry.Register<BurningState>("BurningState");
    registry.Register<FrozenState>("FrozenState");
}

}  // namespace game::bowhold
