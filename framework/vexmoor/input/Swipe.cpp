/*
 * Gives a direction value its text, with a name for each declared member and the number for the
 * rest.
 */
#include "framework/vexmoor/input/Swipe.h"

namespace vexmoor::input {

std::string ToString(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Down:
            return "Down";
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::UpLeft:
            return "UpLeft";
        case SwipeDirection::UpRight:
            return "UpRight";
        case SwipeDirection::DownLeft:
            return "DownLeft";
        case SwipeDirection::DownRight:
            return "DownRight";
    }
    // Reached by combinations `operator|` can make without a member: `Up | Down` is 6 and gives
    // "6".
    return std::to_string(static_cast<int32_t>(direction));
}

}  // namespace vexmoor::input
