/*
 * Turns sound and vibration settings into calls on the sound and vibration services. Inject must
 * run before anything else, because the methods use the injected pointers unchecked. Audio and
 * music records resolve their path through one clip cache, while haptic calls go straight to the
 * vibration service.
 */
#include "framework/corvane/sound/GameSounds.h"

#include "engine/audio/AudioClip.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/SoundSettings.h"

namespace corvane::sound {

void GameSounds::Inject(std::shared_ptr<ISounds> sounds, std::shared_ptr<IVibrations> vibrations,
                        std::shared_ptr<SoundSettings> settings) {
    sounds_ = std::move(sounds);
    vibrations_ = std::move(vibrations);
    settings_ = std::move(settings);
}

void GameSounds::Initialize() {
    sounds_->SetMasterVolume(settings_->masterMusicVolume, settings_->masterSoundsVolume);
    sounds_->ApplySettings(settings_->MusicEnabled(), settings_->SoundsEnabled());
    vibrations_->ApplySettings(settings_->VibrationsEnabled());
    // Loaded now, so a clip path that names nothing fails at start.
    (void)Clip(settings_->music.clip);
    (void)Clip(settings_->tap.clip);
}

std::shared_ptr<engine::AudioClip> GameSounds::Clip(const std::string& path) {
    if (path.empty())
        return nullptr;
    // The lookup inserts a null entry first, so if loading throws, the entry stays null and the
    // next call tries again.
    auto& clip = clips_[path];
    if (!clip)
        clip = engine::AudioClip::Load(path);
    return clip;
}

void GameSounds::Tap(const Audio* overrideSound) {
    // An override with an empty clip path falls back to the configured tap; the haptic follows in
    // both cases.
    const bool overrides = overrideSound != nullptr && !overrideSound->clip.empty();
    Play(overrides ? *overrideSound : settings_->tap);
    Haptic(settings_->tapVibro);
}

float GameSounds::Play(const Audio& audio) {
    std::shared_ptr<engine::AudioClip> clip = Clip(audio.clip);
    if (!clip)
        return 0.0f;
    // Taken once, so the sound played and the length returned use the same pitch. A clip of length
    // 3 at pitch 1.5 gives 2; the range must exclude zero, the divisor below.
    const float pitch = Pitch(audio);
    sounds_->PlaySound(clip, audio.volume, pitch, 0.0f, -1.0f);
    return clip->Length() / pitch;
}

float GameSounds::Pitch(const Audio& audio) {
    return pitches_.Range(audio.minPitch, audio.maxPitch);
}

void GameSounds::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    sounds_->PlaySound(clip, 1.0f, 1.0f, 0.0f, -1.0f);
}

void GameSounds::Play(const Music& music) {
    // An empty path passes a null clip on to PlayTheme.
    sounds_->PlayTheme(Clip(music.clip), music.volume);
}

void GameSounds::Haptic(engine::HapticPreset type) {
    vibrations_->Impact(type);
}

void GameSounds::Haptic(const Vibration& vibration) {
    vibrations_->Impact(vibration.intensity, vibration.sharpness);
}

void GameSounds::Haptic(const ContinuousVibration& vibration) {
    vibrations_->Impact(vibration.intensity, vibration.sharpness, vibration.duration);
}

void GameSounds::Haptic(const AdvancedVibration& vibration) {
    vibrations_->Impact(vibration);
}

}  // namespace corvane::sound
