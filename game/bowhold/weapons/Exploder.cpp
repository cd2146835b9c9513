/*
 * Turns one call into a notice, an effect and a round of attacks, in that order. Each collider
 * found around the component's position is filtered through its parents: arrows drop out first,
 * then whatever has no damage receiver or is explosion-proof. Nothing is remembered between calls,
 * so a second call attacks again.
 */
#include "game/bowhold/weapons/Exploder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/bowhold/weapons/Arrow.h"
#include "game/bowhold/weapons/IExplosionProof.h"
#include "gameplay/talvo/damage/AttackReceiver.h"

namespace game::bowhold {

void Exploder::Explode() {
    OnExploded.Invoke();
    if (engine::GameObject* fx = explodeFX.Get()) {
        for (engine::ParticleSystem* system : fx->GetComponentsInChildren<engine::ParticleSystem>())
            system->Play();
    }
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    // Listeners and effect have already run, so without a physics world only the attacks are
    // dropped.
    if (world == nullptr)
        return;
    const engine::Vec3 center = GetTransform().Position();
    for (engine::Collider* c : world->OverlapSphere(center, explosionRadius)) {
        engine::GameObject& object = c->GetGameObject();
        // Arrows stuck in a target hang below it, but their colliders are not the target's:
        // neither this arrow's own nor earlier ones add hits.
        if (object.GetTransform().IsChildOf(&GetTransform()) ||
            object.GetComponentInParent<Arrow>() != nullptr)
            continue;
        auto* receiver = object.GetComponentInParent<talvo::damage::AttackReceiver>();
        if (receiver == nullptr || object.GetComponentInParent<IExplosionProof>() != nullptr)
            continue;
        // The offset runs to the object's origin, not to its collider's nearest point, so it can
        // be longer than the radius.
        receiver->TryReceiveAttack(
            attackSetup.CreateAttack(center, object.GetTransform().Position() - center));
    }
}

}  // namespace game::bowhold
