#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

/// Volume groups with exposed parameters in decibels: "music" and "sound", 0 dB at start.
/// Sources name their group in `AudioSource::output`; what they play is scaled by the
/// group's linear volume, 10^(dB/20), with -80 dB (and below) silent.
class AudioMixer {
public:
    /// Silence, dB.
    static constexpr float kMinDecibels = -80.0f;
    /// Loudest setting, dB.
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The mixer every source plays through.
    static AudioMixer& Main();

    /// Clamps to [-80, 20] dB; false (and nothing changes) for an unknown name.
    bool SetFloat(std::string_view name, float decibels);
    /// False for an unknown name.
    bool GetFloat(std::string_view name, float& decibels) const;
    /// Linear gain of a group, 0 to 10; 1 for an unknown name.
    float Linear(std::string_view name) const;
    std::vector<std::string> ExposedParameters() const;
    /// Every parameter back to 0 dB.
    void Reset();

    static float DecibelsToLinear(float decibels);
    /// 0 gives -80 dB.
    static float LinearToDecibels(float linear);

    /// Raised after a parameter changed.
    Event<> onChanged;

private:
    struct Parameter {
        std::string name;
        float decibels = 0.0f;
    };
    const Parameter* Find(std::string_view name) const;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
