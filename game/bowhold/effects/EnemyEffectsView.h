#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/FieldChecks.h"
#include "gameplay/talvo/player/ParticlesPlaceholder.h"

namespace engine {
class Template;
}

namespace game::bowhold {

/// The anchors of an enemy's status particles, and the particles spawned on them, so that a
/// status can take all of its particles away again.
class EnemyEffectsView : public engine::Component {
public:
    using Placeholder = engine::Handle<talvo::player::ParticlesPlaceholder>;
    using Spawned = std::pair<Placeholder, talvo::player::ParticlesPlaceholder::ParticleId>;

    Placeholder HeadParticlesPlaceholder;
    Placeholder LeftElbowParticlesPlaceholder;
    Placeholder RightElbowParticlesPlatPlaceholder;
    Placeholder BodyParticlesPlaceholder;

    const std::vector<Spawned>& SpawnedParticles() const { return spawnedParticles_; }

    /// Spawns `particles` on `placeholder` and records it. Throws `std::invalid_argument` for
    /// a placeholder that is gone.
    Spawned SpawnParticles(const engine::Template& particles, const Placeholder& placeholder);
    /// Removes every recorded particle instance still there and forgets them all.
    void RemoveAllParticles();
    void RemoveAllEffects() { RemoveAllParticles(); }

    template <typename F>
    static void Describe(F& f) {
        f.Field("HeadParticlesPlaceholder", &EnemyEffectsView::HeadParticlesPlaceholder,
                engine::Required{});
        f.Field("LeftElbowParticlesPlaceholder", &EnemyEffectsView::LeftElbowParticlesPlaceholder,
                engine::Required{});
        f.Field("RightElbowParticlesPlatPlaceholder",
                &EnemyEffectsView::RightElbowParticlesPlatPlaceholder, engine::Required{});
        f.Field("BodyParticlesPlaceholder", &EnemyEffectsView::BodyParticlesPlaceholder,
                engine::Required{});
    }

private:
    std::vector<Spawned> spawnedParticles_;
};

}  // namespace game::bowhold
