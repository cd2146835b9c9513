/*
 * Enters three component types into the global component registry as a string-to-type mapping.
 * Templates refer to a component by its string, so changing a string here breaks the templates
 * that use it, even when the C++ class keeps its name.
 */
#include "game/bowhold/shooting/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/cameras/InGameCameraSwitcher.h"
#include "game/bowhold/castle/RangeUnitsDetachment.h"
#include "game/bowhold/shooting/PhysicsLayerMatrix.h"
#include "game/bowhold/shooting/ShootingAnchorPositionProvider.h"
#include "game/bowhold/shooting/ShootingControl.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"

namespace game::bowhold {

void RegisterShootingComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<ShootingControl>("ShootingControl");
    registry.Register<ShootingAnchorPositionProvider>("ShootingAnchorPositionProvider");
    registry.Register<PhysicsLayerMatrix>("PhysicsLayerMatrix");
}

}  // namespace game::bowhold
