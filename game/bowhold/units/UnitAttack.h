#pragma once

#include <string>

#include "engine/resources/FieldChecks.h"
#include "gameplay/talvo/damage/AttackSetup.h"

namespace game::bowhold {

/// One way a unit attacks: how close it must be and what its hit does.
struct UnitAttack {
    /// Default "AttackId".
    std::string Id = "AttackId";
    /// Reach, metres: where the director places the attack spot and the readiness radius.
    float Distance = 0.0f;
    talvo::damage::AttackSetup Setup;

    template <typename F>
    static void Describe(F& f) {
        f.Field("Id", &UnitAttack::Id);
        f.Field("Distance", &UnitAttack::Distance, engine::AtLeast{0});
        f.Field("Setup", &UnitAttack::Setup);
    }
};

}  // namespace game::bowhold
