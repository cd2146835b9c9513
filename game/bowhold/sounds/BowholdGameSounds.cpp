/*
 * Limits how often an event's sound starts before handing its clip to the base class. Each event
 * has its own record of end times and last start, which Play prunes, tests and updates.
 */
#include "game/bowhold/sounds/BowholdGameSounds.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game::bowhold {

void BowholdGameSounds::Inject(std::shared_ptr<corvane::sound::ISounds> sounds,
                               std::shared_ptr<corvane::sound::IVibrations> vibrations,
                               std::shared_ptr<corvane::sound::SoundSettings> settings,
                               std::shared_ptr<BowholdSoundSettings> soundData) {
    GameSounds::Inject(std::move(sounds), std::move(vibrations), std::move(settings));
    soundData_ = std::move(soundData);
}

void BowholdGameSounds::Initialize() {
    GameSounds::Initialize();
    for (size_t i = 0; i < kGameSoundCount; ++i)
        (void)Clip(soundData_->Of(static_cast<GameSound>(i)).clip);
}

bool BowholdGameSounds::Play(GameSound sound) {
    const GameSoundClip& clip = soundData_->Of(sound);
    Voices& voices = voices_[static_cast<size_t>(sound)];
    const double now = engine::Engine::Get().GetTime().unscaledTime;
    while (!voices.ends.empty() && voices.ends.front() <= now)
        voices.ends.pop_front();
    // With an interval of 0.05, ten arrows landing at the same clock time give one sound: the
    // second sees 0 seconds since the last start.
    if (static_cast<int>(voices.ends.size()) >= clip.maxVoices ||
        now - voices.lastStart < clip.minInterval)
        return false;
    // The cast selects the base overload that takes an Audio. A length of zero or less takes no
    // voice and leaves the last start unchanged.
    const float seconds = GameSounds::Play(static_cast<const corvane::sound::Audio&>(clip));
    if (seconds <= 0.0f)
        return false;
    voices.lastStart = now;
    // Kept sorted: copies at other pitches last longer or shorter than earlier ones.
    voices.ends.insert(std::upper_bound(voices.ends.begin(), voices.ends.end(), now + seconds),
                       now + seconds);
    return true;
}

}  // namespace game::bowhold
