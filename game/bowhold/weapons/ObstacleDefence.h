#pragma once

#include "engine/core/Component.h"

namespace game::bowhold {

/// Marks an obstacle (a barricade, a mine): explosions pass over everything under it.
class ObstacleDefence : public engine::Component {};

}  // namespace game::bowhold
