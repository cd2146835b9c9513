#pragma once

#include <vector>

namespace game::bowhold {

class Unit;

/// Takes the player's field units (the melee sally) into the battle's directing, so they are
/// given targets and spots like the enemies are.
class IPlayerUnitsDirector {
public:
    virtual ~IPlayerUnitsDirector() = default;
    /// Directs `units` too from the next update on, until the next level starts.
    virtual void AddPlayerUnits(const std::vector<Unit*>& units) = 0;
};

}  // namespace game::bowhold
