/*
 * Enters the obstacle components in the global registry under fixed names. Those strings are what
 * templates use, so changing one here means changing the templates too.
 */
#include "game/bowhold/obstacles/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/obstacles/Mine.h"
#include "game/bowhold/obstacles/Obstacle.h"
#include "game/bowhold/obstacles/ObstacleDefence.h"
#include "game/bowhold/obstacles/ObstaclesPresetView.h"

namespace game::bowhold {

void RegisterObstacleComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The base is registered as well, since a plain obstacle uses it directly.
    registry.Register<Obstacle>("Obstacle");
    registry.Register<Mine>("Mine");
    registry.Register<ObstacleDefence>("ObstacleDefence");
    registry.Register<ObstaclesPresetView>("ObstaclesPresetView");
}

}  // namespace game::bowhold
