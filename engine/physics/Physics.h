#pragma once

// The physics layer: the world, bodies, colliders, triggers and joints.
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
