#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/bowhold/weapons/ArrowType.h"
#include "gameplay/talvo/damage/AttackSetup.h"

namespace engine {
class Collider;
class Rigidbody;
class TriggerSource;
}  // namespace engine

namespace game::bowhold {

class ArrowAnimator;
class ArrowRotation;

/// A shot arrow: waits at the bow (gravity off), flies under gravity turning along its velocity,
/// and at the first contact of its tip hands the touched target one attack, sticks to what it
/// touched and fires `OnStuck`. Besides the tip's trigger notices, the path of the tip during
/// each physics step is swept for solid colliders on the layers the tip meets (its own layer
/// excepted, which the arrow's body shares): a fast arrow crosses a thin collider within one
/// step, and its body would meet the collider before the trigger notices it.
class Arrow : public engine::Component {
public:
    /// The template's type: the key the arrow factory looks templates up by.
    ArrowType Type = ArrowType::Default;
    /// Fired once, when the arrow sticks.
    engine::Event<> OnStuck;
    engine::Handle<ArrowRotation> arrowRotation;
    engine::Handle<ArrowAnimator> arrowAnimator;
    engine::Handle<engine::Rigidbody> rb;
    /// The trigger on the arrow's tip.
    engine::Handle<engine::TriggerSource> triggerSource;
    /// Default true.
    bool shouldPlayStuckAnimation = true;
    /// The hit recipe of this template.
    talvo::damage::AttackSetup attackSetup;

    /// Holds the body kinematic while the arrow waits, so it follows the bow: the physics world
    /// never moves a simulated body to its transform.
    void Awake() override;
    void Start() override;

    /// Detaches the arrow from the bow and launches it along `direction` (normalised; a zero
    /// direction only drops it) at `speed` m/s, whatever its mass. Throws
    /// `std::invalid_argument` for a direction or speed that is not finite; the arrow stays
    /// waiting at the bow.
    void Shoot(const engine::Vec3& direction, float speed);
    bool IsStuck() const { return stuck_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("Type", &Arrow::Type);
        f.Field("arrowRotation", &Arrow::arrowRotation);
        f.Field("arrowAnimator", &Arrow::arrowAnimator);
        f.Field("rb", &Arrow::rb);
        f.Field("triggerSource", &Arrow::triggerSource);
        f.Field("shouldPlayStuckAnimation", &Arrow::shouldPlayStuckAnimation);
        f.Field("attackSetup", &Arrow::attackSetup);
    }

private:
    void OnHit(engine::Collider& collider);
    void Attack(engine::Collider& collider);
    void Stick(engine::Collider& collider);

    void Sweep();

    engine::Subscription hit_;
    engine::Subscription sweep_;
    engine::Vec3 lastTip_{0.0f};
    bool stuck_ = false;
};

}  // namespace game::bowhold
