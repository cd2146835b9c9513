#pragma once

#include <array>
#include <deque>
#include <memory>

#include "framework/corvane/sound/GameSounds.h"
#include "game/bowhold/sounds/BowholdSoundSettings.h"

namespace game::bowhold {

/// The game's sounds service: `GameSounds` plus the sounds of the game's events, each held to
/// its clip's voice cap and start interval on the engine's unscaled clock.
class BowholdGameSounds : public corvane::sound::GameSounds {
public:
    using Interfaces = engine::InterfaceList<corvane::sound::GameSounds>;

    void Inject(std::shared_ptr<corvane::sound::ISounds> sounds,
                std::shared_ptr<corvane::sound::IVibrations> vibrations,
                std::shared_ptr<corvane::sound::SoundSettings> settings,
                std::shared_ptr<BowholdSoundSettings> soundData);

    /// The player's settings (as `GameSounds`), then every event clip loaded, so a clip path
    /// that names nothing fails at start rather than in the battle.
    void Initialize() override;

    /// Plays the event's sound unless its copies already fill the voice cap or the last one
    /// started less than the clip's interval ago; true when it went to the mixer (which drops
    /// it while the player has sounds off).
    bool Play(GameSound sound);
    using corvane::sound::GameSounds::Play;

    const BowholdSoundSettings& SoundData() const { return *soundData_; }

private:
    /// End times (unscaled seconds) of the copies still heard, oldest first.
    struct Voices {
        std::deque<double> ends;
        double lastStart = -1.0e9;
    };

    std::shared_ptr<BowholdSoundSettings> soundData_;
    std::array<Voices, kGameSoundCount> voices_;
};

}  // namespace game::bowhold
