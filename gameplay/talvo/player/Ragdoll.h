#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "gameplay/talvo/player/RagdollBones.h"

namespace talvo::player {

/// Switches a unit between animation mode (bones follow the animation, bone colliders off, the
/// root body simulated) and ragdoll mode (bones simulated, bone colliders on, the root body
/// frozen, the animator off). Starts in animation mode before its first frame.
class Ragdoll : public engine::Component {
public:
    /// Switch the bone colliders with the mode. Default true.
    bool controlColliders = true;
    /// Switch the bone bodies with the mode. Default true.
    bool controlRigidbodies = true;
    RagdollBones ragdollBones;

    /// Animation mode.
    bool IsOn() const { return isOn_; }
    /// The body among this object and its ancestors; null when there is none.
    engine::Rigidbody* RootRigidbody() const { return rootRigidbody_.Get(); }

    void Toggle(bool on);
    void ToggleOn() { Toggle(true); }
    void ToggleOff() { Toggle(false); }
    /// Switches to ragdoll mode and pushes the `middleSpine` bone at `point` (world) along
    /// `direction`, never downwards (its vertical part is clamped to 0..1), with `pushForce`
    /// in `forceMode`.
    void Push(const engine::Vec3& point, const engine::Vec3& direction, float pushForce,
              engine::ForceMode forceMode);

    void Start() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("controlColliders", &Ragdoll::controlColliders);
        f.Field("controlRigidbodies", &Ragdoll::controlRigidbodies);
        f.Field("ragdollBones", &Ragdoll::ragdollBones);
    }

private:
    engine::Handle<engine::Animator> animator_;
    engine::Handle<engine::Rigidbody> rootRigidbody_;
    std::array<engine::Handle<engine::Rigidbody>, RagdollBones::BonesAmount> bodies_;
    std::array<engine::Handle<engine::Collider>, RagdollBones::BonesAmount> colliders_;
    bool isOn_ = false;
};

}  // namespace talvo::player
