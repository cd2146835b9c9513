/*
 * Checks the vector and rotation helpers at ordinary values and at the edges where plain formulas
 * break down: tiny or zero vectors, parallel directions and angles with several equal forms.
 * Results are compared within small tolerances, except where an exact zero is required. Rotations
 * are judged by what they do to a direction or by their dot product, because q and -q are the same
 * rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace {

using engine::Vec3;

TEST(MathTest, SafeNormalizeZeroesTinyVectors) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // The cut-off lies between the second and third case: a length of 1e-5 gives zero, 2e-5 a full
    // unit vector.
    for (const Case& c : {Case{{3, 0, 4}, {0.6f, 0, 0.8f}}, Case{{1e-5f, 0, 0}, {0, 0, 0}},
                          Case{{2e-5f, 0, 0}, {1, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        Vec3 got = engine::SafeNormalize(c.in);
        EXPECT_NEAR(glm::length(got - c.out), 0.0f, 1e-6f) << c.in.x;
    }
}

TEST(MathTest, AngleBetweenVectors) {
    EXPECT_NEAR(engine::AngleDeg({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(engine::AngleDeg({1, 0, 0}, {-2, 0, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(engine::AngleDeg({1, 1, 0}, {1, 0, 0}), 45.0f, 1e-4f);
    // Equal vectors must give exactly zero; a cosine rounded slightly above 1 would make acos
    // return NaN.
    EXPECT_EQ(engine::AngleDeg({1, 1, 1}, {1, 1, 1}), 0.0f);
    // Length product below 1e-15 counts as no angle at all.
    EXPECT_EQ(engine::AngleDeg({1e-8f, 0, 0}, {0, 1e-8f, 0}), 0.0f);
    // The length product here is 1e-14, just above the cut-off, while the pair before it gives
    // 1e-16.
    EXPECT_NEAR(engine::AngleDeg({1e-7f, 0, 0}, {0, 1e-7f, 0}), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine::kRad2Deg, 57.29578f);
}

TEST(MathTest, ApproxEqualUsesTheSquaredDistance) {
    EXPECT_TRUE(engine::ApproxEqual({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(engine::ApproxEqual({0, 0, 0}, {9e-6f, 0, 0}));     // 8.1e-11
    EXPECT_FALSE(engine::ApproxEqual({0, 0, 0}, {1.1e-5f, 0, 0}));  // 1.21e-10
}

TEST(MathTest, LookRotationTurnsForward) {
    // The last two directions lie along the y axis, where an up hint on the same axis gives no
    // sideways direction to build a rotation from.
    for (Vec3 forward : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(1, 2, 3), Vec3(0, 1, 0),
                         Vec3(0, -5, 0)}) {
        engine::Quat q = engine::LookRotation(forward);
        Vec3 turned = q * engine::kForward;
        EXPECT_NEAR(glm::length(turned - glm::normalize(forward)), 0.0f, 1e-5f) << forward.y;
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
    // A zero vector has no direction and yields the identity; the sign of w is ignored.
    engine::Quat identity = engine::LookRotation(Vec3(0.0f));
    EXPECT_NEAR(std::abs(identity.w), 1.0f, 1e-6f);
    // The up hint is honoured when it is not parallel to forward.
    engine::Quat rolled = engine::LookRotation({0, 0, 1}, {1, 0, 0});
    EXPECT_NEAR(glm::length(rolled * engine::kUp - Vec3(1, 0, 0)), 0.0f, 1e-5f);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    for (Vec3 degrees :
         {Vec3(0, 0, 0), Vec3(10, 20, 30), Vec3(80, 190, 5), Vec3(0, 90, 0), Vec3(350, 0, 270)}) {
        engine::Quat q = engine::EulerDeg(degrees);
        engine::Quat back = engine::EulerDeg(engine::ToEulerDeg(q));
        // The angles themselves may come back different, as several triples describe one rotation,
        // so the quaternions are compared: a dot product near 1 or -1 means the same rotation.
        EXPECT_GT(std::abs(glm::dot(q, back)), 1.0f - 1e-5f) << degrees.x << " " << degrees.y;
    }
    // Yaw about +y turns forward towards +x; pitch about +x turns it down.
    Vec3 yawed = engine::EulerDeg({0, 90, 0}) * engine::kForward;
    EXPECT_NEAR(glm::length(yawed - Vec3(1, 0, 0)), 0.0f, 1e-5f);
    Vec3 pitched = engine::EulerDeg({90, 0, 0}) * engine::kForward;
    EXPECT_NEAR(glm::length(pitched - Vec3(0, -1, 0)), 0.0f, 1e-5f);
}

}  // namespace
