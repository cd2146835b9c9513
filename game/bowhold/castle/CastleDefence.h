#pragma once

#include "engine/render/Bounds.h"
#include "game/bowhold/units/UnitDefence.h"

namespace game::bowhold {

/// The castle's single health pool: takes every hit on the castle and dies once, on the hit
/// that empties it, exactly as a unit's defence does. The receiver and health default to the
/// components on its own object, which is the castle's root.
class CastleDefence : public UnitDefence {
public:
    /// World bounds of the renderers on the defence's object and below (sections, archers);
    /// an empty box at the origin when there are none.
    engine::Bounds CurrentBounds() const;

    template <typename F>
    static void Describe(F& f) {
        UnitDefence::Describe(f);
    }
};

}  // namespace game::bowhold
