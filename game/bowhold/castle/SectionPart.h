#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"

namespace game::bowhold {

/// One stone of a section model that damage can knock off. While it stands its collider is
/// off and its body kinematic, so it costs the physics nothing and touches nothing.
class SectionPart : public engine::Component {
public:
    /// Default: the body on the part's own object.
    engine::Handle<engine::Rigidbody> rb;
    /// Default: the box on the part's own object.
    engine::Handle<engine::BoxCollider> boxCollider;

    void Awake() override;
    /// True lets the physics move the part: the body is simulated and the box collides (a body
    /// without a live collider is not in the physics world and would not move). False stands
    /// it still again.
    void SetActive(bool value);
    /// In place: not thrown (its body still kinematic) and not vanished.
    bool IsStanding() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("rb", &SectionPart::rb);
        f.Field("boxCollider", &SectionPart::boxCollider);
    }
};

}  // namespace game::bowhold
