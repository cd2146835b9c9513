#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace corvane::sound {

/// Music and one-shot sounds through the mixer's "music" and "sound" channels.
class ISounds {
public:
    virtual ~ISounds() = default;
    virtual bool SoundsEnabled() const = 0;
    virtual void SetSoundsEnabled(bool on) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool on) = 0;
    virtual void PlayTheme(const std::shared_ptr<engine::AudioClip>& clip, float volume) = 0;
    /// Dropped without a clip, with sounds off or while muted. `duration` < 0: the whole clip.
    virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                           float pitch, float delay, float duration) = 0;
    /// Silences both channels without touching the player's stored settings.
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    /// Restores the stored settings, writing these defaults on first start.
    virtual void ApplySettings(bool music, bool sound) = 0;
    /// Linear master volumes, 0 to 1.
    virtual void SetMasterVolume(float musicVolume, float soundsVolume) = 0;
};

}  // namespace corvane::sound
