#include "gameplay/talvo/damage/Rounding.h"

#include <cmath>
#include <limits>

namespace talvo::damage {

int32_t CeilToInt(float value) {
    if (std::isnan(value))
        return 0;
    // Both bounds are powers of two (or their negation), exact as doubles.
    const double up = std::ceil(static_cast<double>(value));
    if (up <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (up >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(up);
}

}  // namespace talvo::damage
