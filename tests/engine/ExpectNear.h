#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace enginetest {

/// Each coordinate of `actual` within `tolerance` of `expected`'s.
inline void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace enginetest
