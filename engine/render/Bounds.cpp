/*
 * Builds, grows and queries axis-aligned boxes held as a centre and half-sizes; growing goes out
 * to the corners and back through FromMinMax.
 */
#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

// A default box is the point at the origin, so growing one keeps the origin inside; start from a
// first real point when that is unwanted.
void Bounds::Encapsulate(const Vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vec3& point) const {
    Vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const {
    return glm::clamp(point, Min(), Max());
}

Bounds Bounds::Transformed(const Mat4& m) const {
    // The extents of a transformed box are the absolute linear part applied to the extents.
    Vec3 c = Vec3(m * Vec4(center, 1.0f));
    Vec3 e{0.0f};
    // The matrix is column-major, hence m[col][row]. A 45° turn about z takes extents (1, 1, 0) to
    // about (1.41, 1.41, 0).
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            e[row] += std::abs(m[col][row]) * extents[col];
    }
    return Bounds{c, e};
}

}  // namespace engine
