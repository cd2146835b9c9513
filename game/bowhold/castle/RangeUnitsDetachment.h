#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game::bowhold {

class AllyRangeUnit;

/// The castle's archers, driven together by the player's bow.
class RangeUnitsDetachment : public engine::Component {
public:
    /// In spawn order. A destroyed archer reads as null and is skipped.
    std::vector<engine::Handle<AllyRangeUnit>> Units;

    void AddUnits(const std::vector<AllyRangeUnit*>& units);
    /// The live archers, in order.
    std::vector<AllyRangeUnit*> LiveUnits() const;

    void StartAiming();
    /// `direction` is the drag direction on screen: every archer aims at height
    /// `-direction.y` with pull `strength` (0 to 1).
    void UpdateTension(engine::Vec2 direction, float strength);
    /// The castle fell: every archer is thrown away from `center` (world).
    void FinalExplosion(const engine::Vec3& center);
};

}  // namespace game::bowhold
