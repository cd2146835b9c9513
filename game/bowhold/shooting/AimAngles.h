#pragma once

#include "engine/core/Math.h"

namespace game::bowhold::aim {

/// Degrees from `from` to `to`, signed by the turn about `axis` (+ when (from × to)·axis ≥ 0);
/// 0 when the product of the lengths is below 1e-15.
float SignedAngleDeg(const engine::Vec3& from, const engine::Vec3& to, const engine::Vec3& axis);

/// The elevation of `direction` in the aiming plane (x–y): degrees from world +x about +z.
inline float Elevation(const engine::Vec3& direction) {
    return SignedAngleDeg(engine::kRight, direction, engine::Vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace game::bowhold::aim
