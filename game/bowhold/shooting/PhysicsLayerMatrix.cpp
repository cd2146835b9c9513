/*
 * Switches off collisions between the listed layer pairs when the component awakes; without a
 * current physics world it does nothing.
 */
#include "game/bowhold/shooting/PhysicsLayerMatrix.h"

#include "engine/physics/PhysicsWorld.h"

namespace game::bowhold {

void PhysicsLayerMatrix::Awake() {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (physics == nullptr)
        return;
    for (const PhysicsLayerPair& pair : separateLayers)
        physics->SetLayersCollide(pair.a, pair.b, false);
}

}  // namespace game::bowhold
