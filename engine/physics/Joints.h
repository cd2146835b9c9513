#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"

namespace engine {

/// A ball joint with limits, as between the bones of a ragdoll: links the `Rigidbody` of its
/// object to `connectedBody` at `anchor`. The body may twist about `axis` between the twist
/// limits and swing away from it by up to `swing1Limit` (about `swingAxis`) and `swing2Limit`
/// (about the third axis). The joint's frame in each body is fixed when it first links them;
/// it holds while both bodies are in the world, whatever their kinematic state, and lets go
/// when either leaves. The linked bodies do not collide with each other.
class CharacterJoint : public Component {
public:
    /// Null: the joint links nothing.
    Handle<Rigidbody> connectedBody;
    /// In its object's frame. Default zero.
    Vec3 anchor{0.0f};
    /// Twist axis in its object's frame. Default +x.
    Vec3 axis{1.0f, 0.0f, 0.0f};
    /// In its object's frame; made perpendicular to `axis`. Default +y.
    Vec3 swingAxis{0.0f, 1.0f, 0.0f};
    /// Degrees. Defaults -20 and 70.
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    /// Degrees. Default 40 each.
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;

    /// Whether the joint links two bodies in the world now.
    bool IsLinked() const;

    void OnEnable() override;
    void OnDisable() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("connectedBody", &CharacterJoint::connectedBody);
        f.Field("anchor", &CharacterJoint::anchor);
        f.Field("axis", &CharacterJoint::axis);
        f.Field("swingAxis", &CharacterJoint::swingAxis);
        f.Field("lowTwistLimit", &CharacterJoint::lowTwistLimit, InRange{-180.0, 180.0});
        f.Field("highTwistLimit", &CharacterJoint::highTwistLimit, InRange{-180.0, 180.0});
        f.Field("swing1Limit", &CharacterJoint::swing1Limit, InRange{0.0, 180.0});
        f.Field("swing2Limit", &CharacterJoint::swing2Limit, InRange{0.0, 180.0});
    }
};

}  // namespace engine
