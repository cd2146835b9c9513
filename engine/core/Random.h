#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The engine's seedable generator (mt19937, so a seed gives the same numbers everywhere).
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }

    /// Uniform in [min, max], both ends inclusive; min > max is swapped.
    float Range(float min, float max);
    /// Uniform in [min, max), max exclusive; returns min when max <= min.
    int Range(int min, int max);
    /// Uniform in [0, 1], inclusive.
    float Value() { return Range(0.0f, 1.0f); }
    uint32_t NextUInt() { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace engine
