/*
 * Maps 32-bit draws onto ranges, one draw per call, or none for an empty integer range.
 */
#include "engine/core/Random.h"

#include <utility>

namespace engine {

float Random::Range(float min, float max) {
    if (min > max)
        std::swap(min, max);
    // Dividing by the largest draw makes max reachable.
    double unit = static_cast<double>(NextUInt()) / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // With a span of 10, a draw of 2^31 picks 5.
    uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(pick));
}

}  // namespace engine
