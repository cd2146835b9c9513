/*
 * Checks the two ways of shaping progress over time: the built-in ease functions and curves made
 * of keys. Both are pure evaluations, so the tests compare numbers worked out by hand, with a
 * small tolerance for float rounding. They also fix the behaviour outside the usual range, where
 * input is clamped to the ends.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using engine::AnimationCurve;
using engine::CurveInterpolation;
using engine::Ease;

TEST(EaseTest, ValuesAtKnownPoints) {
    // In and Out forms mirror each other: OutBack gives 1.0877 at 0.5, so InBack gives 1 - 1.0877
    // = -0.0877. InSine at 1/3 is 1 - cos 30° = 0.134. The last two cases lie outside 0 to 1 and
    // must give the end values.
    const std::vector<std::tuple<Ease, float, float>> cases = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InSine, 1.0f / 3, 0.1339746f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::Linear, -1.0f, 0.0f},          {Ease::OutCubic, 2.0f, 1.0f},
    };
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(engine::Evaluate(ease, t), expected, 1e-5f)
            << "ease " << static_cast<int>(ease) << " at " << t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum's name table, so an ease added there is tested without a change here.
    for (const auto& entry : engine::EnumNames(Ease{})) {
        EXPECT_NEAR(engine::Evaluate(entry.value, 0.0f), 0.0f, 1e-6f) << entry.name;
        EXPECT_NEAR(engine::Evaluate(entry.value, 1.0f), 1.0f, 1e-6f) << entry.name;
    }
}

TEST(EaseTest, OutBackOvershootsBeforeSettling) {
    float peak = 0.0f;
    // Samples in steps of 0.01. The curve is flat around its peak of about 1.10, so the nearest
    // sample lies well within the limits.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, engine::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
}

TEST(AnimationCurveTest, EvaluatesLinearAndSmoothKeys) {
    AnimationCurve linear({{0, 0}, {1, 2}, {2, 0}}, CurveInterpolation::Linear);
    // Keys with just time and value are flat at both ends in the default smooth mode: a quarter of
    // the way gives 2 × 0.15625 = 0.3125, where a straight line would give 0.5.
    AnimationCurve smooth({{0, 0}, {1, 2}});
    // The last two numbers of a key are its incoming and outgoing slope. Slope 1 on both sides of
    // the segment turns the smooth curve into a straight line.
    AnimationCurve sloped({{0, 0, 0, 1}, {1, 1, 1, 0}});
    const std::vector<std::tuple<const AnimationCurve*, float, float>> cases = {
        {&linear, 0.5f, 1.0f}, {&linear, 1.5f, 1.0f},   {&linear, -3.0f, 0.0f},
        {&linear, 5.0f, 0.0f}, {&smooth, 0.5f, 1.0f},   {&smooth, 0.25f, 0.3125f},
        {&sloped, 0.5f, 0.5f}, {&sloped, 0.25f, 0.25f},
    };
    for (const auto& [curve, t, expected] : cases) {
        EXPECT_NEAR(curve->Evaluate(t), expected, 1e-5f) << "at " << t;
    }
    // A curve without keys evaluates to 0 and does not fail.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, AddedKeysStaySorted) {
    AnimationCurve curve({}, CurveInterpolation::Linear);
    // Keys arrive in the order 1, 0, 0.5. Once sorted, 0.75 lies between the values 0 and 10 and
    // gives 5; in insertion order the segment would be wrong.
    curve.AddKey({1, 10});
    curve.AddKey({0, 0});
    curve.AddKey({0.5f, 0});
    EXPECT_NEAR(curve.Evaluate(0.75f), 5.0f, 1e-5f);
    EXPECT_EQ(curve.keys.front().time, 0.0f);
}

}  // namespace
