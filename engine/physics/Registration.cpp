/*
 * Enters the rigid body, collider, trigger source and joint components in the global component
 * registry, each under a string equal to its C++ class name; it creates no objects.
 */
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<TriggerSource>("TriggerSource");
    registry.Register<CharacterJoint>("CharacterJoint");
}

}  // namespace engine
