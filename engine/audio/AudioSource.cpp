/*
 * Tracks playback as stopped, delayed or sounding against the engine clock, and drives a voice in
 * the AudioSystem when one exists. PlayDelayed sets the start time, and Advance, run each Update,
 * starts the voice and later ends it. The end comes from the clip's length, not from asking the
 * device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

double AudioSource::Now() const {
    Engine* engine = Engine::TryGet();
    return engine ? engine->Clock().Now() : 0.0;
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Awake() {
    // A clip assigned directly wins over the path. A failed load is only logged and leaves clip
    // null, so a later Play does nothing.
    if (clip || clipPath.empty())
        return;
    try {
        clip = AudioClip::Load(clipPath);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Audio: ") + e.what());
    }
}

void AudioSource::Start() {
    if (playOnAwake)
        Play();
}

void AudioSource::PlayDelayed(float delay) {
    Stop();
    if (!clip)
        return;
    state_ = State::Delayed;
    startAt_ = Now() + std::max(0.0f, delay);
    // Lets a zero delay start sounding within this call instead of at the next Update.
    Advance();
}

void AudioSource::Stop() {
    if (AudioSystem* audio = AudioSystem::TryGet())
        audio->Stop(voice_);
    voice_ = {};
    state_ = State::Stopped;
}

float AudioSource::GetTime() const {
    if (state_ != State::Sounding || !clip)
        return 0.0f;
    // After 2 s at pitch 1.5 the position is 3 s; a looping 2 s clip wraps that to 1 s.
    const double t = (Now() - startAt_) * std::max(pitch, 0.05f);
    return static_cast<float>(loop && clip->Length() > 0.0f ? std::fmod(t, clip->Length()) : t);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (AudioSystem* audio = AudioSystem::TryGet())
        audio->SetVolume(voice_, volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale) {
    // The volume is taken now; a later SetVolume reaches only voice_, not this shot.
    if (AudioSystem* audio = AudioSystem::TryGet())
        audio->PlayOneShot({oneShotClip, volume * volumeScale, pitch, 0.0f, -1.0f, output});
}

void AudioSource::Update() {
    Advance();
}

void AudioSource::Advance() {
    const double now = Now();
    if (state_ == State::Delayed && now >= startAt_) {
        state_ = State::Sounding;
        if (AudioSystem* audio = AudioSystem::TryGet())
            voice_ = audio->Start(clip, volume, pitch, loop, output);
    }
    if (state_ != State::Sounding || loop)
        return;
    // A 3 s clip at pitch 2 ends after 1.5 s. The 0.05 floor keeps the divisor above zero.
    if (!clip || now - startAt_ >= clip->Length() / std::max(pitch, 0.05f))
        Stop();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
