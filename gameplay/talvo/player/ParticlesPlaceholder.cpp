/*
 * Spawned instances are tracked in a map from id to handle, with ids drawn from one counter shared
 * by all placeholders. A timed spawn is a plain spawn plus a delayed call that ends in
 * `RemoveParticles`, the same path a manual removal takes. Handles let an instance die elsewhere
 * without leaving a dangling pointer in the map.
 */
#include "gameplay/talvo/player/ParticlesPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tweens.h"

namespace talvo::player {

ParticlesPlaceholder::ParticleId ParticlesPlaceholder::nextParticleId = 0;

ParticlesPlaceholder::ParticleId ParticlesPlaceholder::SpawnParticles(
    const engine::Template& particles) {
    engine::GameObject* instance =
        particles.Instantiate(GetGameObject().GetWorld(), &GetTransform());
    const ParticleId id = nextParticleId++;
    identifiedParticles_[id] = instance;
    return id;
}

ParticlesPlaceholder::ParticleId ParticlesPlaceholder::SpawnParticles(
    const engine::Template& particles, float duration) {
    const ParticleId id = SpawnParticles(particles);
    engine::Handle<ParticlesPlaceholder> self(this);
    // Finished timers are dropped at each timed spawn, so the list does not grow for the whole
    // life of the component.
    std::erase_if(destroyTweens_, [](const engine::TweenHandle& t) { return !t.IsActive(); });
    // If the instance was removed by hand earlier, the timer finds no entry and does nothing; ids
    // are not reused, so it cannot hit a newer instance.
    destroyTweens_.push_back(engine::Tweens::DelayedCall(duration, [self, id] {
                                 if (self)
                                     self->RemoveParticles(id);
                             }).SetUnscaledTime());
    return id;
}

engine::GameObject* ParticlesPlaceholder::GetParticles(ParticleId id) const {
    auto found = identifiedParticles_.find(id);
    if (found == identifiedParticles_.end() || !found->second) {
        engine::Log::Error(engine::Format("There's no particles instance with id: {0}", id));
        return nullptr;
    }
    return found->second.Get();
}

bool ParticlesPlaceholder::RemoveParticles(ParticleId id) {
    auto found = identifiedParticles_.find(id);
    if (found == identifiedParticles_.end())
        return false;
    // Taken before the erase, which invalidates `found`.
    engine::GameObject* instance = found->second.Get();
    identifiedParticles_.erase(found);
    // The entry is already gone here, so an instance that died elsewhere is forgotten even though
    // the result is false.
    if (instance == nullptr || instance->IsDestroying())
        return false;
    GetGameObject().GetWorld().Destroy(instance);
    return true;
}

void ParticlesPlaceholder::OnDestroy() {
    for (engine::TweenHandle& tween : destroyTweens_)
        tween.Kill();
    destroyTweens_.clear();
}

}  // namespace talvo::player
