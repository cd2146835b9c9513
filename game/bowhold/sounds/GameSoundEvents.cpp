/*
 * Connects input, signals and the castle to the sound service. Initialize makes the lasting
 * subscriptions, so Inject must have supplied all four services before it. The castle belongs to a
 * level, so its subscription is made anew at each LevelStarted. The drag flag is shared by the two
 * input callbacks and pairs each release sound with a draw.
 */
#include "game/bowhold/sounds/GameSoundEvents.h"

#include "engine/di/SignalBus.h"
#include "framework/corvane/sound/SoundSettings.h"
#include "game/bowhold/battlefield/BattleSignals.h"
#include "game/bowhold/battlefield/ILevelViewProvider.h"
#include "game/bowhold/battlefield/LevelView.h"
#include "game/bowhold/castle/Castle.h"
#include "game/bowhold/castle/CastleDefence.h"
#include "game/bowhold/shooting/IPlayerInput.h"
#include "game/bowhold/sounds/BowholdGameSounds.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levelbased/levels/LevelSignals.h"

namespace game::bowhold {

void GameSoundEvents::Inject(std::shared_ptr<BowholdGameSounds> sounds,
                             std::shared_ptr<engine::SignalBus> bus,
                             std::shared_ptr<IPlayerInput> playerInput,
                             std::shared_ptr<ILevelViewProvider> levelViewProvider) {
    sounds_ = std::move(sounds);
    bus_ = std::move(bus);
    playerInput_ = std::move(playerInput);
    levelViewProvider_ = std::move(levelViewProvider);
}

void GameSoundEvents::Initialize() {
    ListenToInput();
    ListenToSignals();
}

void GameSoundEvents::ListenToInput() {
    drawStarted_ = playerInput_->OnStart.Subscribe([this] {
        drawing_ = true;
        sounds_->Play(GameSound::BowDraw);
    });
    // The bow shoots once per drag, as the shooting control does: a second end (a drag cut
    // off, then released) or an end without a start releases nothing.
    drawEnded_ = playerInput_->OnEnd.Subscribe([this] {
        // The exchange reads and clears the flag in one step: start, end, end plays one draw and
        // one release, and the second end finds false.
        if (!std::exchange(drawing_, false))
            return;
        sounds_->Play(GameSound::BowRelease);
    });
}

void GameSoundEvents::ListenToSignals() {
    // The theme is looked up when the signal arrives, not when subscribing.
    sceneLoaded_ = bus_->Subscribe<flow::GameSceneLoaded>(
        [this](const flow::GameSceneLoaded&) { sounds_->Play(sounds_->Settings().music); });
    enemyDied_ = bus_->Subscribe<EnemyDied>(
        [this](const EnemyDied&) { sounds_->Play(GameSound::EnemyDeath); });
    levelStarted_ = bus_->Subscribe<levelbased::LevelStarted>(
        [this](const levelbased::LevelStarted&) { ListenToCastle(); });
    completing_ = bus_->Subscribe<levelbased::LevelCompleting>(
        [this](const levelbased::LevelCompleting&) { sounds_->Play(GameSound::Win); });
    failing_ = bus_->Subscribe<levelbased::LevelFailing>(
        [this](const levelbased::LevelFailing&) { sounds_->Play(GameSound::Lose); });
}

void GameSoundEvents::ListenToCastle() {
    // Dropped before the lookups, so a level without a castle or defence does not keep listening
    // to the previous one.
    castleHit_.Reset();
    LevelView* level = levelViewProvider_->Level();
    Castle* castle = level != nullptr ? level->Castle() : nullptr;
    CastleDefence* defence = castle != nullptr ? castle->Defence.Get() : nullptr;
    if (defence == nullptr)
        return;
    // Both arguments are ignored: every attack reported here asks for the sound, and Play's voice
    // cap and interval thin out rapid hits.
    castleHit_ = defence->OnInitialAttackReceived().Subscribe(
        [this](bool, const talvo::damage::InitialAttack&) { sounds_->Play(GameSound::CastleHit); });
}

}  // namespace game::bowhold
