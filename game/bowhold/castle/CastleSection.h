#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/units/UnitsSpawner.h"

namespace game::bowhold {

class CastleSectionDamageView;
class Unit;

/// One piece of the castle: its share of the castle's health and the archer slots on it.
class CastleSection : public engine::Component {
public:
    /// The archer slots, filled front to back.
    engine::Handle<UnitsSpawner> unitsSpawner;
    /// Health this section adds to the castle's pool. At least 1.
    int32_t MaxHealth = 100;
    /// The stones damage knocks off; default: the view on the section's own object.
    engine::Handle<game::bowhold::CastleSectionDamageView> CastleSectionDamageView;

    /// Units spawned into the section so far.
    int32_t UnitsCount() const { return unitsCount_; }
    int32_t UnitsCapacity() const;
    int32_t AvailableUnitsAmount() const { return UnitsCapacity() - unitsCount_; }
    /// Null when the section has none.
    game::bowhold::CastleSectionDamageView* DamageView() const;

    void Awake() override;

    /// Spawns `amount` units into the next free slots and returns them in order. Throws
    /// `std::invalid_argument`, spawning nothing, when they do not fit or `amount` is negative.
    std::vector<Unit*> AddUnits(int32_t amount);

    template <typename F>
    static void Describe(F& f) {
        f.Field("unitsSpawner", &CastleSection::unitsSpawner, engine::Required{});
        f.Field("MaxHealth", &CastleSection::MaxHealth, engine::AtLeast{1});
        f.Field("CastleSectionDamageView", &CastleSection::CastleSectionDamageView);
    }

private:
    int32_t unitsCount_ = 0;
};

}  // namespace game::bowhold
