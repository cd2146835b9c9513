#include "engine/camera/GradientNoise.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint32_t Hash(int32_t lattice, uint32_t channel) {
    uint32_t h = static_cast<uint32_t>(lattice) * 0x9E3779B1u ^ (channel + 1u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    return h ^ (h >> 15);
}

/// Slope in [-1, 1] at a lattice point.
float Gradient(int32_t lattice, uint32_t channel) {
    return static_cast<float>(Hash(lattice, channel) & 0xFFFFu) / 32767.5f - 1.0f;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}
}  // namespace

float GradientNoise(float x, uint32_t channel) {
    float cell = std::floor(x);
    auto i = static_cast<int32_t>(cell);
    float f = x - cell;
    float a = Gradient(i, channel) * f;
    float b = Gradient(i + 1, channel) * (f - 1.0f);
    // The 1D gradient noise lies within [-0.5, 0.5]; scaled to the full unit range.
    return std::clamp(2.0f * (a + (b - a) * Fade(f)), -1.0f, 1.0f);
}

}  // namespace engine
