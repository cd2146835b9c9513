/*
 * Sets both flags before refreshing the body, since the physics world reads them as it rejoins;
 * without a world only the flags change.
 */
#include "game/bowhold/weapons/BodyMode.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace game::bowhold {

void SetBodyMode(engine::Rigidbody& body, bool useGravity, bool isKinematic) {
    body.useGravity = useGravity;
    body.isKinematic = isKinematic;
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Current())
        world->Refresh(body.GetGameObject());
}

}  // namespace game::bowhold
