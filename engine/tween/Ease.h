#pragma once

#include <span>

#include "engine/resources/Fields.h"

namespace engine {

/// Easing functions of a tween: map linear progress 0..1 to eased progress. The back eases
/// overshoot (out-back peaks at about 1.1 near t = 0.6 before settling at 1).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

/// Eased progress for `t` in 0..1 (clamped); 0 maps to 0 and 1 to 1 for every ease.
float Evaluate(Ease ease, float t);

std::span<const EnumName<Ease>> EnumNames(Ease);

}  // namespace engine
