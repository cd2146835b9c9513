#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace talvo::player {

/// An anchor for particle effects: spawns template instances as its children and finds or
/// removes them by an id unique for the whole run.
class ParticlesPlaceholder : public engine::Component {
public:
    using ParticleId = int64_t;

    /// Instantiates `particles` under this object, keeping its local placement.
    ParticleId SpawnParticles(const engine::Template& particles);
    /// As above, and removes the instance after `duration` seconds of unscaled time.
    ParticleId SpawnParticles(const engine::Template& particles, float duration);
    /// The instance's root, or null with an error in the log when the id names no live instance.
    engine::GameObject* GetParticles(ParticleId id) const;
    /// Destroys the instance; false when the id names no live instance.
    bool RemoveParticles(ParticleId id);

    void OnDestroy() override;

private:
    /// The next id of every placeholder; starts at 0.
    static ParticleId nextParticleId;

    std::map<ParticleId, engine::Handle<engine::GameObject>> identifiedParticles_;
    std::vector<engine::TweenHandle> destroyTweens_;
};

}  // namespace talvo::player
