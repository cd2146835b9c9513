#pragma once

#include "game/configs/BoosterConfigs.h"

namespace engine {
class Transform;
}

namespace game::bowhold {

class BoosterView;

/// Makes the battle buttons.
class IBoosterFactory {
public:
    virtual ~IBoosterFactory() = default;
    /// A new button for `type` under `parent`, its root named "Booster<Kind>", with its booster
    /// and the kind's cooldown. Throws, leaving nothing behind, when the kind has no setting or
    /// no icons, or the button template is missing.
    virtual BoosterView& Create(configs::BoosterType type, engine::Transform& parent) = 0;
};

}  // namespace game::bowhold
