/*
 * Enters the component classes of the aiming preview, the arrows, the exploder and the shield in
 * the global component registry, each under a text name.
 */
#include "game/bowhold/weapons/Registration.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/ArrowAnimator.h"
#include "game/bowhold/weapons/ArrowExploder.h"
#include "game/bowhold/weapons/ArrowPlaceholder.h"
#include "game/bowhold/weapons/ArrowRotation.h"
#include "game/bowhold/weapons/ArrowsTypeProvider.h"
#include "game/bowhold/weapons/Exploder.h"
#include "game/bowhold/weapons/Shield.h"
#include "game/bowhold/weapons/Trajectory.h"
#include "game/bowhold/weapons/TrajectoryDrawer.h"

namespace game::bowhold {

void RegisterWeaponComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The key is a separate literal: renaming a class leaves its string, and whatever refers to
    // it, unchanged. `TrajectoryPoint` declares no fields, yet is needed here because
    // `Trajectory::Init` demands one on the root of the dot template.
    registry.Register<TrajectoryPoint>("TrajectoryPoint");
    registry.Register<Trajectory>("Trajectory");
    registry.Register<TrajectoryDrawer>("TrajectoryDrawer");
    registry.Register<Arrow>("Arrow");
    registry.Register<ArrowRotation>("ArrowRotation");
    registry.Register<ArrowAnimator>("ArrowAnimator");
    registry.Register<ArrowPlaceholder>("ArrowPlaceholder");
    registry.Register<ArrowExploder>("ArrowExploder");
    registry.Register<Exploder>("Exploder");
    registry.Register<Shield>("Shield");
}

}  // namespace game::bowhold
