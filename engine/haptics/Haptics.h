#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/haptics/RumbleDevice.h"

namespace engine {

class Engine;

/// A vibration pattern: segments of `durations` seconds alternating pause and vibration
/// (the first is a pause, as phone waveforms are written), with motor strengths 0 to 1 per
/// segment (missing ones count as 0).
struct HapticPattern {
    std::vector<float> durations;
    std::vector<float> lowAmplitudes;
    std::vector<float> highAmplitudes;
};

/// Vibrations through controller rumble: intensity drives both motors, sharpness shifts it
/// from the low to the high one. Without a device every call does nothing. Patterns advance
/// on the engine's unscaled clock before each frame; it goes before that engine.
class Haptics {
public:
    /// Uses `device` (null: no vibration) and hooks into `engine`'s frame (the current engine
    /// by default).
    explicit Haptics(std::unique_ptr<IRumbleDevice> device, Engine* engine = nullptr);
    /// Opens the first rumbling game controller, if any.
    static std::unique_ptr<Haptics> WithController(Engine* engine = nullptr);
    ~Haptics();

    bool IsSupported() const { return device_ != nullptr; }

    void Preset(HapticPreset preset);
    /// A short tap, intensity and sharpness 0 to 1.
    void Transient(float intensity, float sharpness);
    void Continuous(float intensity, float sharpness, float seconds);
    /// Replaces a running pattern.
    void Pattern(const HapticPattern& pattern);
    void Stop();
    bool IsPatternRunning() const { return segment_ < pattern_.durations.size(); }

    void Update();

private:
    void Drive(float intensity, float sharpness, float seconds);
    void StartSegment(double now);
    double Now() const;

    std::unique_ptr<IRumbleDevice> device_;
    Engine* engine_ = nullptr;
    Subscription beforeFrame_;
    HapticPattern pattern_;
    size_t segment_ = 0;
    double segmentEnd_ = 0.0;
};

}  // namespace engine
