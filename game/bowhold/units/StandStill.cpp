/*
 * Reports the root's position and direction through a handle, falling back to the origin and the
 * default forward once the root is destroyed.
 */
#include "game/bowhold/units/StandStill.h"

namespace game::bowhold {

engine::Vec3 StandStill::Position() const {
    const engine::Transform* root = root_.Get();
    return root != nullptr ? root->Position() : engine::Vec3{0.0f};
}

engine::Vec3 StandStill::ForwardDirection() const {
    const engine::Transform* root = root_.Get();
    return root != nullptr ? root->Forward() : engine::kForward;
}

}  // namespace game::bowhold
