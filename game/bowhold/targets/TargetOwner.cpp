/*
 * Supplies the text name of each side, so that a value can be matched with its name in either
 * direction.
 */
#include "game/bowhold/targets/TargetOwner.h"

namespace game::bowhold {

// The argument's value is ignored: its type alone selects this overload. The table is static, so
// the returned span stays valid after the call.
std::span<const engine::EnumName<TargetOwner>> EnumNames(TargetOwner) {
    static constexpr engine::EnumName<TargetOwner> names[] = {
        {"None", TargetOwner::None}, {"Player", TargetOwner::Player},
        {"Bot", TargetOwner::Bot},   {"Neutral", TargetOwner::Neutral},
        {"All", TargetOwner::All},
    };
    return names;
}

}  // namespace game::bowhold
