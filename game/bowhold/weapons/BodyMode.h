#pragma once

namespace engine {
class Rigidbody;
}

namespace game::bowhold {

/// Switches a body's gravity and kinematic state at run time: the physics world reads both when
/// a body joins, so the body rejoins at its transform's current pose, keeping its velocity.
void SetBodyMode(engine::Rigidbody& body, bool useGravity, bool isKinematic);

}  // namespace game::bowhold
