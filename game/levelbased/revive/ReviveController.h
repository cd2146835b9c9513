#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class SignalBus;
}

namespace game::configs {
class LevelBasedConfigs;
}

namespace game::levelbased {

class ILevelProvider;

/// How many revives the player may still take: a limit per attempt of a level, and a spacing in
/// level numbers after a level completed with a revive. Counters live for the run only.
class ReviveController : public engine::IInitializable {
public:
    void Inject(std::shared_ptr<ILevelProvider> levelProvider,
                std::shared_ptr<engine::SignalBus> signalBus,
                std::shared_ptr<configs::LevelBasedConfigs> configs);
    /// Subscribes to `LevelStarted`, `LevelCompleting` and `ILevelEnding`.
    void Initialize() override;

    /// Never on a tutorial level. Throws `std::logic_error` without a current level.
    bool CanRevive() const;
    /// Counts a revive taken in the current attempt.
    void ApplyReviving();

    int revivingUsed = 0;
    /// The number of the last level completed after a revive; 0 before any.
    int lastRevivingUsedLevel = 0;
    /// A revive was taken and no level has been completed since.
    bool revivingWasUsed = false;

private:
    void OnLevelCompleting();

    /// The number of the level in battle, taken as it starts: the level provider may or may not
    /// have moved on when `LevelCompleting` reaches this controller.
    int playingLevel_ = 0;

    std::shared_ptr<ILevelProvider> levelProvider_;
    std::shared_ptr<engine::SignalBus> signalBus_;
    std::shared_ptr<configs::LevelBasedConfigs> configs_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game::levelbased
