/*
 * Combines the player's settings, the mute flag and the master volumes into two mixer levels.
 * Every change to one of these ends in `ApplyMixer`, which recomputes both channels from the
 * members. `Inject` comes first, then `Initialize` fetches the mixer and music source;
 * `ApplySettings` must run before a setting can be switched.
 */
#include "framework/corvane/sound/Sounds.h"

#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/corvane/sound/SoundsView.h"

namespace corvane::sound {

void Sounds::Inject(std::shared_ptr<SoundsView> view, engine::Optional<engine::Preferences> store) {
    view_ = std::move(view);
    store_ = std::move(store.value);
}

void Sounds::Initialize() {
    mixer_ = &view_->Mixer();
    source_ = &view_->Source();
    ApplyMixer();
}

LocalStoredValue<bool>& Sounds::Require(std::optional<LocalStoredValue<bool>>& value) const {
    if (!value)
        throw std::logic_error("sound settings are used before ApplySettings");
    return *value;
}

bool Sounds::SoundsEnabled() const {
    // Before `ApplySettings` the optional is empty and this reads as off, whereas the setter
    // throws.
    return soundsEnabled_ && soundsEnabled_->Value();
}
void Sounds::SetSoundsEnabled(bool on) {
    Require(soundsEnabled_).SetValue(on);
}
bool Sounds::MusicEnabled() const {
    return musicEnabled_ && musicEnabled_->Value();
}
void Sounds::SetMusicEnabled(bool on) {
    Require(musicEnabled_).SetValue(on);
}

void Sounds::PlayTheme(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (source_ == nullptr)
        throw std::logic_error("music played before the sounds service was initialised");
    // The theme starts even with music off; its channel is held at `MinVolume`, so switching music
    // on needs no restart.
    source_->clip = clip;
    source_->SetVolume(volume);
    if (clip)
        source_->Play();
    else
        source_->Stop();
}

void Sounds::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch,
                       float delay, float duration) {
    if (!clip || !SoundsEnabled() || muted_)
        return;
    // The view takes delay before pitch, the reverse of this method; both are floats, so the
    // compiler would not catch a swap.
    view_->PlaySound(clip, volume, delay, pitch, duration);
}

void Sounds::Mute() {
    muted_ = true;
    ApplyMixer();
}

void Sounds::Unmute() {
    muted_ = false;
    ApplyMixer();
}

void Sounds::ApplySettings(bool music, bool sound) {
    // Later changes apply through the callback; creation runs it before the value is in
    // place, so the restored state is applied once both exist.
    auto apply = [this](bool) { ApplyMixer(); };
    // Both are emptied first, so on a repeated call the callbacks run during creation cannot read
    // an old value.
    musicEnabled_.reset();
    soundsEnabled_.reset();
    musicEnabled_.emplace(store_.get(), "music", apply, music);
    soundsEnabled_.emplace(store_.get(), "sound", apply, sound);
    ApplyMixer();
}

void Sounds::SetMasterVolume(float musicVolume, float soundsVolume) {
    // Linear in decibels: 1 gives 0 dB, 0.5 gives -40 dB and 0 gives -80 dB.
    soundsVolume_ = MinVolume * (1.0f - soundsVolume);
    musicVolume_ = MinVolume * (1.0f - musicVolume);
    ApplyMixer();
}

void Sounds::ApplyMixer() {
    // Volumes and settings may arrive before `Initialize`; they wait in the members until it calls
    // this again.
    if (mixer_ == nullptr)
        return;
    mixer_->SetFloat("music", !muted_ && MusicEnabled() ? musicVolume_ : MinVolume);
    mixer_->SetFloat("sound", !muted_ && SoundsEnabled() ? soundsVolume_ : MinVolume);
}

}  // namespace corvane::sound
