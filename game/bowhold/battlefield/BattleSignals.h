#pragma once

#include <string>

namespace game::bowhold {

/// The share of the level's enemies killed so far changed.
struct LevelProgressChanged {
    /// 0..1: killed enemies / enemies spawned at the level's start.
    float currentProgress = 0.0f;
};

/// An enemy of the level died.
struct EnemyDied {
    /// The type key of the placeholder the enemy was spawned from; "" when none is found.
    std::string unitType;
};

}  // namespace game::bowhold
