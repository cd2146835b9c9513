#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace game::bowhold {

/// Picks the point a castle archer aims at.
class IShootParametersProvider {
public:
    virtual ~IShootParametersProvider() = default;
    /// A world point inside (or on the floor of) `targetBounds` for an arrow shot from
    /// `shootingAnchor` (world) at `shootAngle` degrees of elevation.
    virtual engine::Vec3 GetTargetPointForBounds(const engine::Vec3& shootingAnchor,
                                                 float shootAngle,
                                                 const engine::Bounds& targetBounds) = 0;
};

}  // namespace game::bowhold
