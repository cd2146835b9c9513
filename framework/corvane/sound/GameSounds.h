#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Random.h"
#include "engine/di/Lifecycle.h"
#include "engine/haptics/HapticPreset.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/sound/SoundSettings.h"

namespace engine {
class AudioClip;
}

namespace corvane::sound {

/// The game's way to play sounds and haptics: the player's settings restored from the store
/// (the platform defaults on first start), clips by resource path, random pitch per `Audio`,
/// and the tap feedback of controls. Pitches come from a generator of its own, so sounds never
/// shift the engine's random sequence that the game logic draws from.
class GameSounds : public engine::IInitializable {
public:
    void Inject(std::shared_ptr<ISounds> sounds, std::shared_ptr<IVibrations> vibrations,
                std::shared_ptr<SoundSettings> settings);

    /// Master volumes, then the stored sound, music and vibration settings; the theme and tap
    /// clips are loaded. Throws `StoredValueError` for a stored setting that cannot be read,
    /// `engine::AudioError` for a clip that is not found.
    void Initialize() override;

    /// Plays `overrideSound` when it names a clip, else the settings' tap, then the tap haptic.
    void Tap(const Audio* overrideSound = nullptr);
    /// Nothing for an empty clip path. Returns how long the sound lasts at its pitch, seconds
    /// (0 without a clip). Throws `engine::AudioError` for a clip that is not found.
    float Play(const Audio& audio);
    /// At volume 1 and pitch 1; nothing for a null clip.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    /// Starts `music` as the theme; an empty clip path stops the theme.
    void Play(const Music& music);

    void Haptic(engine::HapticPreset type);
    void Haptic(const Vibration& vibration);
    void Haptic(const ContinuousVibration& vibration);
    void Haptic(const AdvancedVibration& vibration);

    /// The clip at `path`, kept loaded for later plays; null for an empty path. Throws
    /// `engine::AudioError` when it is not found.
    std::shared_ptr<engine::AudioClip> Clip(const std::string& path);

    ISounds& Sounds() const { return *sounds_; }
    IVibrations& Vibrations() const { return *vibrations_; }
    const SoundSettings& Settings() const { return *settings_; }

private:
    float Pitch(const Audio& audio);

    std::shared_ptr<ISounds> sounds_;
    std::shared_ptr<IVibrations> vibrations_;
    std::shared_ptr<SoundSettings> settings_;
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
    engine::Random pitches_;
};

}  // namespace corvane::sound
