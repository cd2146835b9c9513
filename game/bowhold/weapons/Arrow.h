#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/bowhold/weapons/ArrowType.h"

namespace engine {
class Collider;
class Rigidbody;
class TriggerSource;
}  // namespace engine

namespace game::bowhold {

class ArrowRotation;

/// A shot arrow: waits at the bow (gravity off), flies under gravity turning along its velocity,
/// and at the first contact of its tip hands the touched target one attack, sticks to what it
/// touched and fires `OnStuck`.
class Arrow : public engine::Component {
public:
    /// The template's type: the key the arrow factory looks templates up by.
    ArrowType Type = ArrowType::Default;
    /// Fired once, when the arrow sticks.
    engine::Event<> OnStuck;
    engine::Handle<ArrowRotation> arrowRotation;
    engine::Handle<engine::Rigidbody> rb;
    /// The trigger on the arrow's tip.
    engine::Handle<engine::TriggerSource> triggerSource;
    /// Default true.
    bool shouldPlayStuckAnimation = true;

    void Start() override;

    /// Detaches the arrow from the bow and launches it along `direction` (normalised; a zero
    /// direction only drops it) at `speed` m/s, whatever its mass.
    void Shoot(const engine::Vec3& direction, float speed);
    bool IsStuck() const { return stuck_; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("Type", &Arrow::Type);
        f.Field("arrowRotation", &Arrow::arrowRotation);
        f.Field("rb", &Arrow::rb);
        f.Field("triggerSource", &Arrow::triggerSource);
        f.Field("shouldPlayStuckAnimation", &Arrow::shouldPlayStuckAnimation);
    }

private:
    void OnHit(engine::Collider& collider);
    void Stick(engine::Collider& collider);

    engine::Subscription hit_;
    bool stuck_ = false;
};

}  // namespace game::bowhold
