#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays a clip from a scene object through a mixer group. Timing follows the engine's
/// unscaled clock (see `AudioSystem`), so play state is the same with or without a device.
class AudioSource : public Component {
public:
    /// Stops its voice: a world torn down whole deletes components without OnDisable.
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    /// Resource path loaded into `clip` on awake when set (templates).
    std::string clipPath;
    /// 0 to 1. Default 1.
    float volume = 1.0f;
    /// Playback speed (and pitch), > 0. Default 1.
    float pitch = 1.0f;
    /// Default false.
    bool loop = false;
    /// Starts playing when the object starts. Default false.
    bool playOnAwake = false;
    /// Mixer group: "sound" (default) or "music".
    std::string output = "sound";

    void Play() { PlayDelayed(0.0f); }
    /// Plays after `delay` seconds; replaces what was playing.
    void PlayDelayed(float delay);
    void Stop();
    /// From `Play` (the delay included) until the clip ends or `Stop`.
    bool IsPlaying() const { return state_ != State::Stopped; }
    /// Playing and past the delay.
    bool IsSounding() const { return state_ == State::Sounding; }
    /// Seconds into the clip (at its own speed); 0 before it sounds.
    float GetTime() const;
    /// Changes the volume of what is playing too.
    void SetVolume(float value);
    /// Plays `oneShotClip` once at `volume` × `volumeScale`, overlapping whatever plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShotClip, float volumeScale = 1.0f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("clip", &AudioSource::clipPath);
        f.Field("volume", &AudioSource::volume);
        f.Field("pitch", &AudioSource::pitch);
        f.Field("loop", &AudioSource::loop);
        f.Field("playOnAwake", &AudioSource::playOnAwake);
        f.Field("output", &AudioSource::output);
    }

private:
    enum class State { Stopped, Delayed, Sounding };
    double Now() const;
    void Advance();

    State state_ = State::Stopped;
    double startAt_ = 0.0;
    VoiceHandle voice_;
};

}  // namespace engine
