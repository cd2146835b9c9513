/*
 * Breaks pieces off a prop as its health drops. Each damage event reads the normalised health,
 * scans the list in order and hands the first due piece to Push, whose flag keeps that piece from
 * being picked again.
 */
#include "game/bowhold/castle/CastleDestroyer.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/talvo/damage/DamageHandler.h"

namespace game::bowhold {

void CastleDestroyer::Start() {
    if (talvo::damage::DamageHandler* health = damageHandler.Get())
        damageTaken_ = health->OnDamageTaken().Subscribe(
            [this](const talvo::damage::HandledDamageInfo&) { OnDamageTaken(); });
}

void CastleDestroyer::OnDamageTaken() {
    const float health = damageHandler->CurrentNormalizedHealth();
    for (const CastlePartDestroy& entry : partsToDestroy) {
        CastlePart* part = entry.part.Get();
        // A hit from full health to 0.3 passes thresholds 0.7 and 0.4 but pushes only the first
        // listed; the other waits for the next damage event.
        if (part != nullptr && !part->IsDestroyed && entry.healthPercent >= health) {
            Push(*part);
            return;
        }
    }
}

void CastleDestroyer::Push(CastlePart& part) {
    const engine::Vec3 away = part.GetTransform().Position() - GetTransform().Position();
    const float distance = glm::length(away);
    // A piece at the destroyer's own position has no direction, so it gets a zero impulse instead
    // of a division by zero.
    const engine::Vec3 direction = distance > 1e-5f ? away / distance : engine::Vec3(0.0f);
    part.IsDestroyed = true;
    if (engine::Rigidbody* body = part.rb.Get()) {
        // Constraints are lifted before the impulse, since a frozen axis would not respond to it.
        body->SetConstraints(engine::RigidbodyConstraints::None);
        body->AddForce(direction * force, engine::ForceMode::Impulse);
    }
}

}  // namespace game::bowhold
