#pragma once

#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class SignalBus;
}

namespace game::bowhold {

class BowholdGameSounds;
class ILevelViewProvider;
class IPlayerInput;

/// Plays the sounds of what the game already announces: the theme once the game scene is up,
/// the bow drawn and released with the player's drag, an enemy's death, each hit the castle
/// takes, and the stings of a won and a lost level. Arrows and explosions sound through their
/// own components (`ArrowSounds`, `ExplosionSound`).
class GameSoundEvents : public engine::IInitializable {
public:
    void Inject(std::shared_ptr<BowholdGameSounds> sounds, std::shared_ptr<engine::SignalBus> bus,
                std::shared_ptr<IPlayerInput> playerInput,
                std::shared_ptr<ILevelViewProvider> levelViewProvider);
    void Initialize() override;

private:
    void ListenToInput();
    void ListenToSignals();
    /// Follows the hits on the castle of the level that just started.
    void ListenToCastle();

    std::shared_ptr<BowholdGameSounds> sounds_;
    std::shared_ptr<engine::SignalBus> bus_;
    std::shared_ptr<IPlayerInput> playerInput_;
    std::shared_ptr<ILevelViewProvider> levelViewProvider_;
    engine::Subscription drawStarted_;
    engine::Subscription drawEnded_;
    engine::Subscription sceneLoaded_;
    engine::Subscription enemyDied_;
    engine::Subscription levelStarted_;
    engine::Subscription completing_;
    engine::Subscription failing_;
    engine::Subscription castleHit_;
    /// A drag is under way: its end releases a volley.
    bool drawing_ = false;
};

}  // namespace game::bowhold
