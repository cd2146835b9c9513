#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"

namespace game::bowhold {

class BowholdGameSounds;

/// On the object of an `Arrow`: where the arrow sticks, a hit when what it stuck in takes hits
/// (an enemy), a thud otherwise. An arrow that explodes (an `ArrowExploder` on its object) is
/// left to its explosion.
class ArrowSounds : public engine::Component {
public:
    /// Without the game sounds (a scene shown outside the game) the arrow is silent.
    void Inject(engine::Optional<BowholdGameSounds> sounds);
    void Start() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F&) {}

private:
    void OnStuck();

    std::shared_ptr<BowholdGameSounds> sounds_;
    engine::Subscription stuck_;
};

/// On the object of an `Exploder` (explosive arrows, mines): the explosion's sound.
class ExplosionSound : public engine::Component {
public:
    void Inject(engine::Optional<BowholdGameSounds> sounds);
    void Start() override;
    void OnDestroy() override;

    template <typename F>
    static void Describe(F&) {}

private:
    std::shared_ptr<BowholdGameSounds> sounds_;
    engine::Subscription exploded_;
};

}  // namespace game::bowhold
