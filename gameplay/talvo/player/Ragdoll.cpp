#include "gameplay/talvo/player/Ragdoll.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace talvo::player {

namespace {

/// Body index of the bone pushed by `Ragdoll::Push`.
constexpr size_t kMiddleSpine = 9;

/// `isKinematic` is read when a body joins the world, so the body rejoins at once; its
/// velocity is cleared after rejoining so a stale one is not applied.
void SetKinematic(engine::Rigidbody& body, bool kinematic) {
    body.isKinematic = kinematic;
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Current())
        world->Refresh(body.GetGameObject());
    body.SetVelocity(engine::Vec3(0.0f));
}

}  // namespace

void Ragdoll::Start() {
    animator_ = GetComponent<engine::Animator>();
    rootRigidbody_ = GetGameObject().GetComponentInParent<engine::Rigidbody>(true);
    const auto bones = ragdollBones.Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i] == nullptr)
            continue;
        bodies_[i] = bones[i]->GetGameObject().GetComponent<engine::Rigidbody>();
        colliders_[i] = bones[i]->GetGameObject().GetComponent<engine::Collider>();
    }
    Toggle(true);
}

void Ragdoll::Toggle(bool on) {
    if (on == isOn_)
        return;
    isOn_ = on;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (controlRigidbodies && bodies_[i])
            SetKinematic(*bodies_[i], on);
        if (controlColliders && colliders_[i])
            colliders_[i]->SetEnabled(!on);
    }
    if (rootRigidbody_)
        SetKinematic(*rootRigidbody_, !on);
    if (animator_)
        animator_->SetEnabled(on);
}

void Ragdoll::Push(const engine::Vec3& point, const engine::Vec3& direction, float pushForce,
                   engine::ForceMode forceMode) {
    ToggleOff();
    engine::Vec3 along = direction;
    along.y = std::clamp(along.y, 0.0f, 1.0f);
    if (engine::Rigidbody* spine = bodies_[kMiddleSpine].Get())
        spine->AddForceAtPosition(engine::SafeNormalize(along) * pushForce, point, forceMode);
}

}  // namespace talvo::player
