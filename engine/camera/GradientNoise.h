#pragma once

#include <cstdint>

namespace engine {

/// Smooth one-dimensional gradient (Perlin) noise in [-1, 1]: 0 at every integer `x`, the same
/// value for the same `x` and `channel` on every run. Channels are independent signals.
float GradientNoise(float x, uint32_t channel);

}  // namespace engine
