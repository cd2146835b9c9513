#pragma once

#include <cstdint>
#include <string>

namespace vexmoor::input {

/// Flags: one horizontal and one vertical part at most. Bit 1 is unused.
enum class SwipeDirection : int32_t {
    Up = 2,
    Down = 4,
    Left = 8,
    Right = 16,
    UpLeft = 10,
    UpRight = 18,
    DownLeft = 12,
    DownRight = 20,
};

inline SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// The member name ("UpRight"), or the number for a value without one.
std::string ToString(SwipeDirection direction);

/// A quick drag, classified by direction.
class Swipe {
public:
    explicit Swipe(SwipeDirection direction) : Direction(direction) {}

    SwipeDirection Direction;

    /// True when `checkDirection` and `Direction` share a flag (`Up` matches `UpLeft`).
    bool CheckDirection(SwipeDirection checkDirection) const {
        return (static_cast<int32_t>(checkDirection) & static_cast<int32_t>(Direction)) != 0;
    }
    std::string ToString() const { return input::ToString(Direction); }
};

}  // namespace vexmoor::input
