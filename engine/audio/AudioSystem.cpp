/*
 * Plays clips on mixer channels and keeps one `Voice` record per channel, indexed by channel
 * number. `Start` puts a sound on a channel and hands back a channel and token pair, which the
 * other calls check before touching that channel. One-shots queue in `shots_` until `Update`, run
 * before each frame, starts and ends them by the engine's clock. Mixer changes reach sounding
 * voices through `ApplyMixer`.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

AudioSystem* currentSystem = nullptr;

/// The chunk at `pitch` in the device's 16-bit format; empty when it cannot be resampled.
std::vector<uint8_t> Resample(const Mix_Chunk& chunk, const AudioDevice& device, float pitch) {
    // An empty result makes `Start` play the clip's own chunk, at its normal speed.
    if (device.format != AUDIO_S16SYS || device.channels <= 0)
        return {};
    const auto* in = reinterpret_cast<const int16_t*>(chunk.abuf);
    const size_t channels = static_cast<size_t>(device.channels);
    // `alen` counts bytes, two per sample: 400 bytes of stereo are 100 frames, which pitch 2 turns
    // into 50.
    const size_t frames = chunk.alen / (2 * channels);
    const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<uint8_t> bytes(outFrames * channels * 2);
    auto* out = reinterpret_cast<int16_t*>(bytes.data());
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * pitch;
        // At pitch 1.5, output frame 3 reads position 4.5, halfway between input frames 4 and 5.
        // The clamps keep the last output frames inside the input; with no input frames the loop
        // never runs, so `frames - 1` cannot wrap.
        const size_t i0 = std::min(static_cast<size_t>(at), frames - 1);
        const size_t i1 = std::min(i0 + 1, frames - 1);
        const double t = at - static_cast<double>(i0);
        for (size_t c = 0; c < channels; ++c)
            out[f * channels + c] =
                static_cast<int16_t>(in[i0 * channels + c] * (1.0 - t) + in[i1 * channels + c] * t);
    }
    return bytes;
}

}  // namespace

// Token 0 marks a free slot. `ownChunk` is set only for resampled sound and points into
// `resampled`, so that buffer must outlive it; moving a `Voice` keeps the buffer's address.
struct AudioSystem::Voice {
    uint64_t token = 0;
    std::shared_ptr<AudioClip> clip;
    std::vector<uint8_t> resampled;
    Mix_Chunk* ownChunk = nullptr;
    float volume = 1.0f;
    std::string output;
};

AudioSystem::AudioSystem(Engine* engine)
    : device_(AudioDevice::Open()), engine_(engine ? engine : Engine::TryGet()) {
    currentSystem = this;
    if (device_)
        voices_.resize(static_cast<size_t>(device_->voices));
    if (engine_)
        beforeFrame_ = engine_->beforeFrame.Subscribe([this] { Update(); });
    mixerChanged_ = AudioMixer::Main().onChanged.Subscribe([this] { ApplyMixer(); });
}

// Runs while `device_` is still held, so the chunks are freed before this object lets go of the
// device.
AudioSystem::~AudioSystem() {
    for (size_t i = 0; i < voices_.size(); ++i)
        Release(static_cast<int>(i));
    if (currentSystem == this)
        currentSystem = nullptr;
}

AudioSystem* AudioSystem::TryGet() {
    return currentSystem;
}

std::string AudioSystem::DriverName() const {
    return device_ ? device_->driver : std::string();
}

double AudioSystem::Now() const {
    return engine_ ? engine_->Clock().Now() : 0.0;
}

VoiceHandle AudioSystem::Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
                               bool loop, std::string_view output) {
    if (!device_ || !clip || clip->Chunk() == nullptr)
        return {};
    auto* chunk = static_cast<Mix_Chunk*>(clip->Chunk());
    // Tokens start at 1 and are never reused; a failed start just uses one up.
    Voice voice{++nextToken_, clip, {}, nullptr, volume, std::string(output)};
    pitch = std::clamp(pitch, 0.05f, 20.0f);
    if (std::abs(pitch - 1.0f) > 1e-3f) {
        voice.resampled = Resample(*chunk, *device_, pitch);
        if (!voice.resampled.empty()) {
            // SDL_mixer wraps these samples without copying them, which is why the voice keeps the
            // vector.
            voice.ownChunk = Mix_QuickLoad_RAW(voice.resampled.data(),
                                               static_cast<Uint32>(voice.resampled.size()));
            chunk = voice.ownChunk;
        }
    }
    // Channel -1 asks for any free channel; a loop count of -1 repeats endlessly and 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= voices_.size()) {
        if (voice.ownChunk)
            Mix_FreeChunk(voice.ownChunk);
        return {};
    }
    // The channel may still hold the record of a sound that ended since the last `Update`. It has
    // to be released before the new voice is moved in, as releasing resets the slot.
    Release(channel);
    voices_[static_cast<size_t>(channel)] = std::move(voice);
    ApplyVolume(channel);
    return {channel, nextToken_};
}

void AudioSystem::Release(int channel) {
    Voice& voice = voices_[static_cast<size_t>(channel)];
    // Mix_FreeChunk stops only the channels still playing that chunk; halting `channel` here
    // would cut the sound `Start` has just put on it in place of a finished one.
    if (voice.ownChunk)
        Mix_FreeChunk(voice.ownChunk);
    // Comes after the chunk is freed, since this drops the samples behind it. It also lets go of
    // the clip and zeroes the token, making old handles stale.
    voice = Voice{};
}

void AudioSystem::Stop(const VoiceHandle& handle) {
    if (!IsVoicePlaying(handle))
        return;
    Mix_HaltChannel(handle.channel);
    Release(handle.channel);
}

// The token tells apart sounds that used the same channel: a handle with token 7 no longer matches
// once the slot holds token 9.
bool AudioSystem::IsVoicePlaying(const VoiceHandle& handle) const {
    return handle.IsValid() && static_cast<size_t>(handle.channel) < voices_.size() &&
           voices_[static_cast<size_t>(handle.channel)].token == handle.token &&
           Mix_Playing(handle.channel) != 0;
}

size_t AudioSystem::PlayingVoices() const {
    size_t count = 0;
    for (size_t i = 0; i < voices_.size(); ++i)
        count += voices_[i].token != 0 && Mix_Playing(static_cast<int>(i)) != 0;
    return count;
}

void AudioSystem::SetVolume(const VoiceHandle& handle, float volume) {
    if (!IsVoicePlaying(handle))
        return;
    voices_[static_cast<size_t>(handle.channel)].volume = volume;
    ApplyVolume(handle.channel);
}

// The voice keeps its unscaled volume, so the gain can be recomputed at each mixer change. Volume
// 0.5 in a group at -20 dB (0.1) gives 0.05 × 128, rounded to 6; gains above 1 are capped at full
// volume.
void AudioSystem::ApplyVolume(int channel) {
    const Voice& voice = voices_[static_cast<size_t>(channel)];
    const float gain = voice.volume * AudioMixer::Main().Linear(voice.output);
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void AudioSystem::ApplyMixer() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].token != 0)
            ApplyVolume(static_cast<int>(i));
    }
}

void AudioSystem::PlayOneShot(OneShot shot) {
    if (!shot.clip)
        return;
    const double now = Now();
    // Same limits as in `Start`, so the computed end matches the length actually played. A 3 s
    // clip at pitch 1.5 lasts 2 s, or 0.5 s if `duration` is 0.5.
    const double pitch = std::clamp(shot.pitch, 0.05f, 20.0f);
    double length = shot.clip->Length() / pitch;
    if (shot.duration >= 0.0f && shot.duration < length)
        length = shot.duration;
    const double startAt = now + std::max(0.0f, shot.delay);
    shots_.push_back({std::move(shot), startAt, startAt + length, false, {}});
    // Lets a shot without delay sound at once instead of at the next frame.
    Update();
}

size_t AudioSystem::SoundingOneShots() const {
    return static_cast<size_t>(
        std::count_if(shots_.begin(), shots_.end(), [](const Shot& s) { return s.started; }));
}

void AudioSystem::Update() {
    const double now = Now();
    for (Shot& s : shots_) {
        if (s.started || now < s.startAt)
            continue;
        // Set even if no channel was free, so the shot is not retried and still expires at
        // `endAt`.
        s.started = true;
        s.voice = Start(s.shot.clip, s.shot.volume, s.shot.pitch, false, s.shot.output);
    }
    std::erase_if(shots_, [&](Shot& s) {
        if (!s.started || now < s.endAt)
            return false;
        Stop(s.voice);
        return true;
    });
    // Frees voices that ran out by themselves, those of sources included.
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].token != 0 && Mix_Playing(static_cast<int>(i)) == 0)
            Release(static_cast<int>(i));
    }
}

}  // namespace engine
