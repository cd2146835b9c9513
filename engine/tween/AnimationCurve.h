#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/resources/Fields.h"

namespace engine {

/// One key of an `AnimationCurve`. Tangents are slopes (value per unit of time), used by
/// smooth interpolation only.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("time", &Keyframe::time);
        f.Field("value", &Keyframe::value);
        f.Field("inTangent", &Keyframe::inTangent);
        f.Field("outTangent", &Keyframe::outTangent);
    }
};

/// How a curve goes from one key to the next: straight, or a cubic Hermite through the keys'
/// tangents (zero tangents give an ease in and out at every key).
enum class CurveInterpolation { Linear, Smooth };

std::span<const EnumName<CurveInterpolation>> EnumNames(CurveInterpolation);

/// A keyframed curve of one float over time, used as a custom tween ease (time and value 0..1
/// by convention) and by settings assets. Keys are kept sorted by time; before the first key
/// the curve holds the first value, after the last the last; an empty curve is 0.
class AnimationCurve {
public:
    /// Sorted by time (as written in data files; `AddKey` keeps the order).
    std::vector<Keyframe> keys;
    /// Default smooth.
    CurveInterpolation interpolation = CurveInterpolation::Smooth;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keyframes,
                   CurveInterpolation mode = CurveInterpolation::Smooth);

    /// The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear01();
    /// (0, 0) to (1, 1) with zero tangents: a smooth ease in and out.
    static AnimationCurve EaseInOut01();

    float Evaluate(float time) const;
    void AddKey(Keyframe key);

    template <typename F>
    static void Describe(F& f) {
        f.Field("keys", &AnimationCurve::keys);
        f.Field("interpolation", &AnimationCurve::interpolation);
    }
};

}  // namespace engine
