#pragma once

#include "engine/core/Math.h"

namespace engine {

/// What a virtual camera asks of the real one: a world pose and a vertical field of view.
struct CameraState {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    /// Degrees.
    float fieldOfView = 60.0f;

    /// `a` at `weight` 0 to `b` at 1: positions and fields of view straight, rotations along
    /// the shorter arc.
    static CameraState Blend(const CameraState& a, const CameraState& b, float weight);
};

}  // namespace engine
