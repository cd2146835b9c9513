/*
 * Spawns particles through placeholders and records each placeholder with the id it returned,
 * because removal must hand the id back to the same placeholder. Records pile up until
 * `RemoveAllParticles` takes them all back at once.
 */
#include "game/bowhold/effects/EnemyEffectsView.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace game::bowhold {

EnemyEffectsView::Spawned EnemyEffectsView::SpawnParticles(const engine::Template& particles,
                                                           const Placeholder& placeholder) {
    talvo::player::ParticlesPlaceholder* anchor = placeholder.Get();
    if (anchor == nullptr)
        throw std::invalid_argument("The effects view of '" + GetGameObject().GetName() +
                                    "' was asked to spawn particles on a placeholder that is "
                                    "gone; set all four placeholders.");
    Spawned spawned{placeholder, anchor->SpawnParticles(particles)};
    spawnedParticles_.push_back(spawned);
    return spawned;
}

void EnemyEffectsView::RemoveAllParticles() {
    for (const Spawned& spawned : spawnedParticles_) {
        // A placeholder may be gone since the spawn; its record is skipped here and dropped by the
        // clear below.
        if (talvo::player::ParticlesPlaceholder* anchor = spawned.first.Get())
            anchor->RemoveParticles(spawned.second);
    }
    spawnedParticles_.clear();
}

}  // namespace game::bowhold
