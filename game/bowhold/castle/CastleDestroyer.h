#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/resources/FieldChecks.h"
#include "game/bowhold/castle/CastlePart.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold {

/// A prop piece and the health at which it breaks off.
struct CastlePartDestroy {
    engine::Handle<CastlePart> part;
    /// Normalised health at or below which the piece goes. 0 to 1.
    float healthPercent = 0.5f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("part", &CastlePartDestroy::part, engine::Required{});
        f.Field("healthPercent", &CastlePartDestroy::healthPercent, engine::InRange{0.0, 1.0});
    }
};

/// Breaks a prop at fixed health thresholds: each damage event pushes at most one piece, the
/// first of `partsToDestroy` still in place whose threshold the health has reached, away from
/// the destroyer.
class CastleDestroyer : public engine::Component {
public:
    engine::Handle<talvo::damage::DamageHandler> damageHandler;
    std::vector<CastlePartDestroy> partsToDestroy;
    /// Impulse on a pushed piece, N·s. Default 10.
    float force = 10.0f;

    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("damageHandler", &CastleDestroyer::damageHandler, engine::Required{});
        f.Field("partsToDestroy", &CastleDestroyer::partsToDestroy);
        f.Field("force", &CastleDestroyer::force);
    }

private:
    void OnDamageTaken();
    void Push(CastlePart& part);

    engine::Subscription damageTaken_;
};

}  // namespace game::bowhold
