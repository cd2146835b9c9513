/*
 * Holds a short list of named decibel levels and converts between decibels and linear gain.
 * Setting or resetting a level raises onChanged, which lets listeners rescale sounds that are
 * already playing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

AudioMixer::AudioMixer() : parameters_{{"music", 0.0f}, {"sound", 0.0f}} {}

AudioMixer& AudioMixer::Main() {
    return EngineLocal<AudioMixer>();
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    for (const Parameter& p : parameters_) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto* p = const_cast<Parameter*>(Find(name));
    // NaN is refused here because std::clamp would let it through.
    if (p == nullptr || std::isnan(decibels))
        return false;
    p->decibels = std::clamp(decibels, kMinDecibels, kMaxDecibels);
    // Raised even when the clamped value equals the old one.
    onChanged.Invoke();
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* p = Find(name);
    if (p == nullptr)
        return false;
    decibels = p->decibels;
    return true;
}

float AudioMixer::Linear(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? DecibelsToLinear(p->decibels) : 1.0f;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const Parameter& p : parameters_)
        names.push_back(p.name);
    return names;
}

void AudioMixer::Reset() {
    for (Parameter& p : parameters_)
        p.decibels = 0.0f;
    onChanged.Invoke();
}

float AudioMixer::DecibelsToLinear(float decibels) {
    // The formula would give 0.0001 at -80 dB, so the floor is turned into true silence.
    if (decibels <= kMinDecibels)
        return 0.0f;
    // For example, -20 dB gives 0.1, 0 dB gives 1 and 20 dB gives 10.
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    // The logarithm has no finite value at or below 0; above it, 0.5 gives about -6 dB.
    if (linear <= 0.0f)
        return kMinDecibels;
    return std::clamp(20.0f * std::log10(linear), kMinDecibels, kMaxDecibels);
}

}  // namespace engine
