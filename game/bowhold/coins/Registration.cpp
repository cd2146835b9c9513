/*
 * Puts the two coin components into the process-wide component registry, each under a string equal
 * to its class name, so both can be found by name.
 */
#include "game/bowhold/coins/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/wallet/Backpack.h"
#include "game/bowhold/coins/ILevelCoinsProvider.h"
#include "game/bowhold/coins/LevelCoinsIndicator.h"

namespace game::bowhold {

void RegisterCoinComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<LevelCoinsIndicator>("LevelCoinsIndicator");
    registry.Register<LevelCoinsCounter>("LevelCoinsCounter");
}

}  // namespace game::bowhold
