#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "gameplay/talvo/damage/AttackSetup.h"

namespace game::bowhold {

/// Plays an effect and hands one attack to every collider in a sphere that belongs to
/// something taking damage, obstacles (`IExplosionProof`) excepted.
class Exploder : public engine::Component {
public:
    /// The effect: every particle system of this object and below plays.
    engine::Handle<engine::GameObject> explodeFX;
    /// Metres. Default 2.
    float explosionRadius = 2.0f;
    talvo::damage::AttackSetup attackSetup;
    /// Fired by each `Explode`, before its attacks.
    engine::Event<> OnExploded;

    /// One attack per collider in range, in the physics world's order: a target with several
    /// colliders in range takes several. The exploder's own colliders and those of arrows (stuck
    /// in a target, they hang below it) are passed over.
    void Explode();

    template <typename F>
    static void Describe(F& f) {
        f.Field("explodeFX", &Exploder::explodeFX);
        f.Field("explosionRadius", &Exploder::explosionRadius, engine::NonNegative{});
        f.Field("attackSetup", &Exploder::attackSetup);
    }
};

}  // namespace game::bowhold
