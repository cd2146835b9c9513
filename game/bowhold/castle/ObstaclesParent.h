#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// The row in front of the castle where barricades and mines stand: each new obstacle takes
/// the first free slot, and a slot frees when its obstacle is gone.
class ObstaclesParent : public engine::Component {
public:
    /// Spacing of the slots along local x, metres. Default 5; above 0.
    float distanceBetweenObstacles = 5.0f;

    /// The local position of the first slot no placed obstacle stands on: (k × spacing, 0, 0)
    /// for the smallest k whose squared distance to each of them exceeds 0.1.
    engine::Vec3 FreeSlot() const;
    /// Puts `obstacle` (a child of this object) on the first free slot and keeps it there
    /// until it is removed or destroyed.
    void Place(engine::Transform& obstacle);
    /// Frees the slot of `obstacle`; an unknown one is ignored.
    void Remove(const engine::Transform& obstacle);
    /// The placed obstacles still alive, in placing order.
    std::vector<engine::Transform*> Placed() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("distanceBetweenObstacles", &ObstaclesParent::distanceBetweenObstacles,
                engine::AtLeast{0.001});
    }

private:
    mutable std::vector<engine::Handle<engine::Transform>> placed_;
};

}  // namespace game::bowhold
