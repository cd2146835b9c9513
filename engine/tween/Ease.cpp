/*
 * Computes eased progress from linear progress with one closed formula per ease. The out eases are
 * the in eases turned around, 1 - in(1 - t), and the in-out eases join two half-size halves at t =
 * 0.5. Input is clamped but the result is not, since the back eases need to leave the range 0 to
 * 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.1415927f;
/// Overshoot of the back eases (about 10 %).
constexpr float kBack = 1.70158f;

float Cube(float x) {
    return x * x * x;
}

// The halves meet at 0.5: for t = 0.5 the second one has u = -1, which gives (1 * (-(c + 1) + c) +
// 2) / 2 = 0.5 whatever `c` is.
float InOutBack(float t) {
    constexpr float c = kBack * 1.525f;
    if (t < 0.5f)
        return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
    float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // InQuad turned around: t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875, symmetric about
            // the middle.
            return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) / 2.0f;
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0f - Cube(1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(2.0f - 2.0f * t) / 2.0f;
        case Ease::InBack:
            // The square term outweighs the cube for t below about 0.63, so the value first dips
            // under zero: t = 0.5 gives about -0.088.
            return (kBack + 1.0f) * Cube(t) - kBack * t * t;
        case Ease::OutBack:
            return 1.0f + (kBack + 1.0f) * Cube(t - 1.0f) + kBack * (t - 1.0f) * (t - 1.0f);
        case Ease::InOutBack:
            return InOutBack(t);
    }
    // Reached only with a value outside the enum, which is then treated as linear. With no default
    // label, compilers can warn when a new ease lacks a case.
    return t;
}

std::span<const EnumName<Ease>> EnumNames(Ease) {
    static constexpr EnumName<Ease> kNames[] = {
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},   {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},   {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
    };
    return kNames;
}

}  // namespace engine
