/*
 * Ties three component types to the string names that templates use for them. It has to run before
 * a template naming one of them is built, and each string must match the templates' spelling
 * exactly.
 */
#include "game/bowhold/battlefield/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/battlefield/EnemiesParent.h"
#include "game/bowhold/battlefield/EnemyWavesLayout.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/CastleBuilder.h"
#include "game/bowhold/targets/TargetsProvider.h"
#include "game/bowhold/units/IUnitFactory.h"
#include "game/levelbased/levels/ILevelProviders.h"

namespace game::bowhold {

void RegisterBattlefieldComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<EnemiesParent>("EnemiesParent");
    registry.Register<EnemyWavesLayout>("EnemyWavesLayout");
    registry.Register<LevelView>("LevelView");
}

}  // namespace game::bowhold
