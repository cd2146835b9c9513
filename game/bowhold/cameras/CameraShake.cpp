/*
 * Lists the shake kinds' names in a static table, so the returned span stays valid after the call.
 */
#include "game/bowhold/cameras/CameraShake.h"

namespace game::bowhold {

std::span<const engine::EnumName<CameraShakeType>> EnumNames(CameraShakeType) {
    static constexpr engine::EnumName<CameraShakeType> names[] = {
        {"Light", CameraShakeType::Light},
        {"Heavy", CameraShakeType::Heavy},
    };
    return names;
}

}  // namespace game::bowhold
