#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "gameplay/talvo/damage/IAffectTarget.h"

namespace engine {
class Rigidbody;
}

namespace game::bowhold {

/// A damage target that loses one physical piece per hit, whatever the damage; a hit on the
/// main piece drops all of them. It never announces itself available, so only instant hits
/// reach it, never timed after-effects.
class Shield : public engine::Component, public talvo::damage::IAffectTarget {
public:
    /// The main piece.
    engine::Handle<engine::Rigidbody> rootBody;
    /// The pieces still attached, the main one among them.
    std::vector<engine::Handle<engine::Rigidbody>> parts;

    engine::Event<bool>& OnAvailabilityChanged() override { return onAvailabilityChanged_; }
    bool IsAffectable() const override { return !parts.empty(); }
    void InitialAffectWith(const talvo::damage::InitialAttack& attack) override;
    void SingleAffectWith(const talvo::damage::PostAttack& attack) override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("rootBody", &Shield::rootBody);
        f.Field("parts", &Shield::parts);
    }

private:
    /// Drops a uniformly chosen piece, or every piece when it is the main one; announces the
    /// shield unavailable once nothing is left.
    void BreakPiece();

    engine::Event<bool> onAvailabilityChanged_;
};

}  // namespace game::bowhold
