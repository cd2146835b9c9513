#pragma once

#include <memory>
#include <optional>

#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/LocalStoredValue.h"

namespace engine {
class AudioMixer;
class AudioSource;
class Preferences;
}  // namespace engine

namespace corvane::sound {

class SoundsView;

/// `ISounds` over the sounds view's mixer and music source. The settings persist under
/// "local:music" and "local:sound"; muting silences the mixer only, so a game that ends muted
/// starts with the player's own settings.
class Sounds : public ISounds, public engine::IInitializable {
public:
    using Interfaces = engine::InterfaceList<ISounds>;

    /// Silence, dB.
    static constexpr float MinVolume = -80.0f;

    void Inject(std::shared_ptr<SoundsView> view, engine::Optional<engine::Preferences> store);
    void Initialize() override;

    bool SoundsEnabled() const override;
    void SetSoundsEnabled(bool on) override;
    bool MusicEnabled() const override;
    void SetMusicEnabled(bool on) override;
    void PlayTheme(const std::shared_ptr<engine::AudioClip>& clip, float volume) override;
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch,
                   float delay, float duration) override;
    void Mute() override;
    void Unmute() override;
    void ApplySettings(bool music, bool sound) override;
    void SetMasterVolume(float musicVolume, float soundsVolume) override;

    bool IsMuted() const { return muted_; }
    /// Channel volumes when on, dB.
    float MusicVolume() const { return musicVolume_; }
    float SoundsVolume() const { return soundsVolume_; }

private:
    LocalStoredValue<bool>& Require(std::optional<LocalStoredValue<bool>>& value) const;
    void ApplyMixer();

    std::shared_ptr<SoundsView> view_;
    std::shared_ptr<engine::Preferences> store_;
    engine::AudioMixer* mixer_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    std::optional<LocalStoredValue<bool>> musicEnabled_;
    std::optional<LocalStoredValue<bool>> soundsEnabled_;
    bool muted_ = false;
    float soundsVolume_ = 0.0f;
    float musicVolume_ = 0.0f;
};

}  // namespace corvane::sound
