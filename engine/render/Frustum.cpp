/*
 * Extracts the six planes of a view volume from a matrix and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromViewProjection(const Mat4& m) {
    Vec4 row[4];
    for (int r = 0; r < 4; ++r)
        row[r] = Vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    Frustum f;
    // Each plane is one clip inequality: -w <= x becomes row 3 + row 0, x <= w row 3 - row 0.
    f.planes = {row[3] + row[0], row[3] - row[0], row[3] + row[1],
                row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (Vec4& p : f.planes)
        p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes) {
        Vec3 n(p);
        // The box's half-width along the normal: with normal +x and extents.x 2, a centre 3 behind
        // the plane is outside, one 1 behind is not.
        float reach = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w < -reach)
            return false;
    }
    return true;
}

}  // namespace engine
