#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in world (or mesh) space: a centre and half-sizes.
struct Bounds {
    Vec3 center{0.0f};
    /// Half the size on each axis; never negative.
    Vec3 extents{0.0f};

    static Bounds FromMinMax(const Vec3& min, const Vec3& max);

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    /// Grows to contain `point`.
    void Encapsulate(const Vec3& point);
    /// Grows to contain `other`.
    void Encapsulate(const Bounds& other);
    bool Contains(const Vec3& point) const;
    /// The point of the box nearest to `point` (the point itself when inside).
    Vec3 ClosestPoint(const Vec3& point) const;
    /// The box around this one's eight corners transformed by `m`.
    Bounds Transformed(const Mat4& m) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
