#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "game/bowhold/units/UnitAttacker.h"

namespace game::bowhold {

class Arrow;

/// A ranged attacker: shoots an arrow at its current target in a ballistic arc, spread at random,
/// and deals its current attack to that target when the arrow sticks, wherever it stuck.
class ProjectileUnitAttacker : public UnitAttacker {
public:
    /// Start speed, m/s, when no speed at the drawn angle reaches the target (it lies on or
    /// above the launch line): a flat shot that carries well past any battlefield distance.
    static constexpr float kMaxStartSpeed = 50.0f;

    /// Where arrows appear; its own transform when empty.
    engine::Handle<engine::Transform> shootAnchor;
    /// Resource path of the arrow template (its root carries an `Arrow`).
    std::string projectileTemplate;
    /// Launch elevation, degrees.
    float shootAngle = 45.0f;
    /// Relative spread of the angle the speed is computed for. Default 0.1.
    float angleRandomness = 0.1f;
    /// Relative spread of the start speed. Default 0.1.
    float speedRandomness = 0.1f;

    /// Shoots at the current target, whatever `target` is; skipped when it is missing or
    /// inactive.
    void AttackTarget(talvo::damage::AttackReceiver* target) override;
    /// Shoots `projectile` from where it is towards `targetPosition` (world).
    void LaunchProjectile(Arrow& projectile, const engine::Vec3& targetPosition);

    /// Arrows shot and not yet stuck or gone.
    size_t ProjectilesInFlight() const;

    template <typename F>
    static void Describe(F& f) {
        UnitAttacker::Describe(f);
        f.Field("shootAnchor", &ProjectileUnitAttacker::shootAnchor);
        f.Field("projectileTemplate", &ProjectileUnitAttacker::projectileTemplate,
                engine::NotEmpty{});
        f.Field("shootAngle", &ProjectileUnitAttacker::shootAngle, engine::InRange{0, 89.9});
        f.Field("angleRandomness", &ProjectileUnitAttacker::angleRandomness, engine::InRange{0, 1});
        f.Field("speedRandomness", &ProjectileUnitAttacker::speedRandomness, engine::InRange{0, 1});
    }

private:
    struct InFlight {
        engine::Handle<Arrow> arrow;
        engine::Subscription onStuck;
    };

    Arrow& CreateProjectile();
    void OnProjectileStuck();

    std::vector<InFlight> inFlight_;
};

}  // namespace game::bowhold
