#include "game/bowhold/weapons/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/weapons/Trajectory.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"

namespace game::bowhold {

void RegisterWeaponComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<TrajectoryPoint>("TrajectoryPoint");
    registry.Register<Trajectory>("Trajectory");
    registry.Register<TrajectoryDrawer>("TrajectoryDrawer");
}

}  // namespace game::bowhold
