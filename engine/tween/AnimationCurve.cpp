/*
 * Keeps keyframes in time order and samples the curve between them. Evaluate holds the end values
 * outside the key range, finds the two keys around the time by binary search, and blends them
 * linearly or with Hermite. The constructor and AddKey provide the order this search needs; code
 * that fills `keys` directly must provide it too.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// Tangents are slopes per unit of time while `u` runs from 0 to 1 over the segment, hence the
// factor `span`. Between values 0 and 1 with zero tangents, u = 0.25 gives 0.15625.
float Hermite(const Keyframe& a, const Keyframe& b, float u) {
    float span = b.time - a.time;
    float u2 = u * u;
    float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
           (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes, CurveInterpolation mode)
    : keys(keyframes), interpolation(mode) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear01() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}, CurveInterpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut01() {
    return AnimationCurve({{0, 0}, {1, 1}});
}

// A key with the same time as existing ones goes after them, just as the stable sort in the
// constructor keeps their given order.
void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys.begin(), keys.end(), key, EarlierKey);
    keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // For a time strictly between the first and last key, `next` is neither begin nor end, so both
    // it and the key before it exist. At a time shared by several inner keys, the last of them
    // becomes `a`.
    auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{time}, EarlierKey);
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    float u = (time - a.time) / span;
    if (interpolation == CurveInterpolation::Linear)
        return a.value + (b.value - a.value) * u;
    return Hermite(a, b, u);
}

std::span<const EnumName<CurveInterpolation>> EnumNames(CurveInterpolation) {
    static constexpr EnumName<CurveInterpolation> kNames[] = {
        {"Linear", CurveInterpolation::Linear},
        {"Smooth", CurveInterpolation::Smooth},
    };
    return kNames;
}

}  // namespace engine
