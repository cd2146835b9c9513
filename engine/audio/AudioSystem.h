#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

class AudioClip;
class AudioMixer;
class Engine;
struct AudioDevice;

/// A playing sound on a mixer channel; stale once the sound ended or was stopped.
struct VoiceHandle {
    int channel = -1;
    uint64_t token = 0;
    bool IsValid() const { return channel >= 0; }
};

/// A sound played without a source: `delay` seconds from now, for `duration` seconds at most
/// (negative or longer than the clip: the whole clip), through the mixer group `output`.
struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    float delay = 0.0f;
    float duration = -1.0f;
    std::string output = "sound";
};

/// Plays clips through SDL_mixer on the open device (the default driver, else the dummy
/// driver), scaled by the main `AudioMixer`. Without any device every call is a silent no-op
/// (one warning at start). Pitch other than 1 resamples the clip (linear interpolation), so
/// it changes speed and length together as a tape would. One-shot and source timing follow
/// the engine's unscaled clock, so a manual clock drives them in tests. One exists at a time;
/// it goes before the engine it hooks into.
class AudioSystem {
public:
    /// Opens the device; hooks into `engine`'s frame (the current engine by default).
    explicit AudioSystem(Engine* engine = nullptr);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* TryGet();
    bool IsAvailable() const { return device_ != nullptr; }
    /// "dummy", "pulseaudio", ...; empty without a device.
    std::string DriverName() const;

    /// Starts a voice now; an invalid handle when silent or out of channels.
    VoiceHandle Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop,
                      std::string_view output);
    void Stop(const VoiceHandle& voice);
    void SetVolume(const VoiceHandle& voice, float volume);
    bool IsVoicePlaying(const VoiceHandle& voice) const;
    /// Voices the device is playing now, one-shots and sources together.
    size_t PlayingVoices() const;

    void PlayOneShot(OneShot shot);
    /// One-shots waiting for their delay or still within their duration.
    size_t ActiveOneShots() const { return shots_.size(); }
    /// One-shots whose delay has passed and which have not ended.
    size_t SoundingOneShots() const;

    /// Starts due one-shots, ends finished ones and frees finished voices; runs before each
    /// frame.
    void Update();
    /// Seconds of the engine's clock (0 without an engine).
    double Now() const;

private:
    struct Voice;
    struct Shot {
        OneShot shot;
        double startAt = 0.0;
        double endAt = 0.0;
        bool started = false;
        VoiceHandle voice;
    };
    void Release(int channel);
    void ApplyVolume(int channel);
    void ApplyMixer();

    std::shared_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::vector<Shot> shots_;
    uint64_t nextToken_ = 0;
    Engine* engine_ = nullptr;
    Subscription beforeFrame_;
    Subscription mixerChanged_;
};

}  // namespace engine
