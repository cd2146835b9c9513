#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

/// The six planes of a view volume, normals pointing inwards.
struct Frustum {
    /// (normal, d): a point p is inside a plane when dot(normal, p) + d >= 0.
    std::array<Vec4, 6> planes{};

    /// From a projection × view matrix with clip z in [-w, w].
    static Frustum FromViewProjection(const Mat4& viewProjection);
    /// False only when the box is wholly outside one plane (may be true for boxes just outside
    /// a corner, which costs an extra draw but never a missing one).
    bool Intersects(const Bounds& bounds) const;
};

}  // namespace engine
