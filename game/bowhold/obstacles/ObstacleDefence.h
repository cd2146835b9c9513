#pragma once

#include "game/bowhold/units/UnitDefence.h"
#include "game/bowhold/weapons/IExplosionProof.h"

namespace game::bowhold {

/// The health of an obstacle preset: takes hits and dies once, on the hit that empties it,
/// as a unit's defence does. Explosions pass over the obstacle it guards. The receiver and
/// health default to the components on its own object.
class ObstacleDefence : public UnitDefence, public IExplosionProof {
public:
    template <typename F>
    static void Describe(F& f) {
        UnitDefence::Describe(f);
    }
};

}  // namespace game::bowhold
