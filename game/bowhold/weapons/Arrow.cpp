/*
 * Carries an arrow from the bow to the first thing it touches. It waits as a kinematic body until
 * Shoot frees it and gives it speed. Contacts come in two ways, from the tip's trigger and from a
 * ray cast each fixed step along the tip's path, and both end in OnHit. That passes the attack on,
 * fixes the arrow to what it hit and shuts both ways off.
 */
#include "game/bowhold/weapons/Arrow.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LooseObjects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/bowhold/weapons/ArrowAnimator.h"
#include "game/bowhold/weapons/ArrowRotation.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace game::bowhold {

void Arrow::Awake() {
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
}

void Arrow::Start() {
    if (engine::TriggerSource* tip = triggerSource.Get())
        hit_ = tip->OnEnter.Subscribe([this](engine::Collider& c) { OnHit(c); });
}

void Arrow::Shoot(const engine::Vec3& direction, float speed) {
    ProjectilesPhysics::CheckLaunch(direction, speed, "Arrow.Shoot");
    engine::ReleaseFromOwner(GetTransform());
    engine::Vec3 d = engine::SafeNormalize(direction);
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetUseGravity(true);
        body->SetIsKinematic(false);
        // A waiting arrow is still; what its kinematic body picked up from the bow's moves is
        // not part of the shot.
        body->SetVelocity(engine::Vec3(0.0f));
        body->SetAngularVelocity(engine::Vec3(0.0f));
        // With the velocity cleared above, this push is the whole launch: direction (0, 3, 4) at
        // speed 10 is normalised to (0, 0.6, 0.8) and gives (0, 6, 8).
        body->AddForce(d * speed, engine::ForceMode::VelocityChange);
    }
    if (ArrowRotation* rotation = arrowRotation.Get())
        rotation->Run();
    if (engine::TriggerSource* tip = triggerSource.Get(); tip != nullptr && !stuck_) {
        // The first ray starts from here; without this it would start from an old tip position.
        lastTip_ = tip->GetTransform().Position();
        sweep_ = engine::Engine::Get().onFixedStep.Subscribe([this](float) { Sweep(); });
    }
}

// Catches colliders the tip jumps over between steps: at speed 50 and a step of 0.02 it moves 1
// unit, enough to pass a thin wall without a trigger contact.
void Arrow::Sweep() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    engine::TriggerSource* tip = triggerSource.Get();
    if (world == nullptr || tip == nullptr)
        return;
    engine::Vec3 from = std::exchange(lastTip_, tip->GetTransform().Position());
    engine::Vec3 path = lastTip_ - from;
    float length = glm::length(path);
    int tipLayer = tip->GetGameObject().GetLayer();
    uint32_t mask = 0;
    // One bit per layer the tip collides with, layer 3 adding 8; the arrow's own layer is left
    // out.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != GetGameObject().GetLayer() && world->LayersCollide(tipLayer, layer))
            mask |= 1u << layer;
    }
    if (auto hit = world->Raycast(from, path, length, mask))
        OnHit(*hit->collider);
}

void Arrow::OnHit(engine::Collider& collider) {
    // The arrow's own colliders (its body, the tip itself) are not a hit.
    if (collider.GetTransform().IsChildOf(&GetTransform()))
        return;
    // The attack reads the body's velocity, so it has to come before Stick makes the body
    // kinematic.
    Attack(collider);
    Stick(collider);
    // Only the first contact counts, whatever it was.
    hit_.Reset();
}

void Arrow::Attack(engine::Collider& collider) {
    engine::Rigidbody* body = rb.Get();
    // Searching upwards lets a collider on a child object reach its owner's receiver; with none
    // found the arrow still sticks, without an attack.
    auto* receiver = collider.GetGameObject().GetComponentInParent<talvo::damage::AttackReceiver>();
    if (body == nullptr || receiver == nullptr)
        return;
    receiver->TryReceiveAttack(
        attackSetup.CreateAttack(body->GetTransform().Position(), body->Velocity()));
}

void Arrow::Stick(engine::Collider& collider) {
    GetTransform().SetParent(&collider.GetTransform(), true);
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
    if (ArrowRotation* rotation = arrowRotation.Get())
        rotation->Stop();
    if (ArrowAnimator* animation = arrowAnimator.Get();
        animation != nullptr && shouldPlayStuckAnimation)
        animation->PlayStuckAnimation();
    stuck_ = true;
    sweep_.Reset();
    // Only the first contact counts: a stuck tip that stayed a trigger would cost contact
    // tests and notices in every physics step for the rest of the level.
    if (engine::TriggerSource* tip = triggerSource.Get()) {
        for (engine::Collider* c : tip->GetGameObject().GetComponents<engine::Collider>()) {
            if (c->isTrigger)
                c->SetEnabled(false);
        }
    }
    // Raised last, so listeners find the arrow already attached and marked as stuck.
    OnStuck.Invoke();
}

}  // namespace game::bowhold
