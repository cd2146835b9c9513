#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/bowhold/units/IMovement.h"

namespace game::bowhold {

/// The movement of a unit that has none: it stays where its root is.
class StandStill : public IMovement {
public:
    explicit StandStill(engine::Transform& root) : root_(&root) {}

    /// The root's; the origin once the root is gone.
    engine::Vec3 Position() const override;
    engine::Vec3 ForwardDirection() const override;
    float CurrentMovementSpeed() const override { return 0.0f; }

private:
    engine::Handle<engine::Transform> root_;
};

}  // namespace game::bowhold
