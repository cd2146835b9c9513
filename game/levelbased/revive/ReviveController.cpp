/*
 * Decides whether a revive may be offered, from two counters that the level signals move.
 * `Initialize` must run first, as its subscriptions reset the per-attempt count and note which
 * level is being played. `ApplyReviving` marks a revive as taken, and the next `LevelCompleting`
 * turns that mark into the level number that the spacing is measured from.
 */
#include "game/levelbased/revive/ReviveController.h"

#include <stdexcept>

#include "engine/di/SignalBus.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/levelbased/levels/ILevelProviders.h"
#include "game/levelbased/levels/Level.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::levelbased {

void ReviveController::Inject(std::shared_ptr<ILevelProvider> levelProvider,
                              std::shared_ptr<engine::SignalBus> signalBus,
                              std::shared_ptr<configs::LevelBasedConfigs> configs) {
    levelProvider_ = std::move(levelProvider);
    signalBus_ = std::move(signalBus);
    configs_ = std::move(configs);
}

void ReviveController::Initialize() {
    subscriptions_.push_back(signalBus_->Subscribe<LevelStarted>(
        [this](const LevelStarted&) { playingLevel_ = levelProvider_->CurrentLevelNumber(); }));
    subscriptions_.push_back(signalBus_->Subscribe<LevelCompleting>(
        [this](const LevelCompleting&) { OnLevelCompleting(); }));
    subscriptions_.push_back(
        signalBus_->Subscribe<ILevelEnding>([this](const ILevelEnding&) { revivingUsed = 0; }));
}

bool ReviveController::CanRevive() const {
    std::shared_ptr<Level> level = levelProvider_->CurrentLevel();
    if (!level)
        throw std::logic_error("No current level to revive: the level save was not applied yet");
    if (level->Config->Order.IsTutorial())
        return false;
    const configs::ReviveConfig& config = configs_->ReviveConfig;
    // With a spacing of 3 and a last revive level of 5, level 7 gives 2 and is refused, while
    // level 8 gives 3 and passes.
    return level->LevelNumber - lastRevivingUsedLevel >= config.LevelsBetweenProposals &&
           revivingUsed < config.RevivesPerAttempt;
}

void ReviveController::ApplyReviving() {
    revivingWasUsed = true;
    ++revivingUsed;
}

void ReviveController::OnLevelCompleting() {
    if (!revivingWasUsed)
        return;
    // Clearing the mark here, not when an attempt ends, lets a revive from a failed attempt still
    // count once the level is completed.
    revivingWasUsed = false;
    lastRevivingUsedLevel = playingLevel_;
}

}  // namespace game::levelbased
