/*
 * Turns presets, taps and timed patterns into commands for a two-motor rumble device. Single
 * vibrations go through Drive, which maps intensity and sharpness to motor strengths. Pattern
 * instead plays its segments through StartSegment, and Update, hooked to the engine's beforeFrame,
 * moves on when the current segment's time is up. The position in the pattern is held by segment_
 * and segmentEnd_.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct PresetShape {
    float intensity;
    float sharpness;
    float seconds;
};

PresetShape ShapeOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0.3f, 0.8f, 0.02f};
        case HapticPreset::Success:
            return {0.6f, 0.5f, 0.15f};
        case HapticPreset::Warning:
            return {0.7f, 0.6f, 0.2f};
        case HapticPreset::Failure:
            return {0.9f, 0.4f, 0.3f};
        case HapticPreset::LightImpact:
            return {0.35f, 0.5f, 0.04f};
        case HapticPreset::MediumImpact:
            return {0.6f, 0.5f, 0.06f};
        case HapticPreset::HeavyImpact:
            return {1.0f, 0.3f, 0.08f};
        case HapticPreset::RigidImpact:
            return {0.8f, 1.0f, 0.04f};
        case HapticPreset::SoftImpact:
            return {0.5f, 0.0f, 0.08f};
        case HapticPreset::None:
            break;
    }
    return {0.0f, 0.0f, 0.0f};
}

float At(const std::vector<float>& values, size_t i) {
    return i < values.size() ? values[i] : 0.0f;
}

}  // namespace

Haptics::Haptics(std::unique_ptr<IRumbleDevice> device, Engine* engine)
    : device_(std::move(device)), engine_(engine ? engine : Engine::TryGet()) {
    if (engine_)
        beforeFrame_ = engine_->beforeFrame.Subscribe([this] { Update(); });
}

std::unique_ptr<Haptics> Haptics::WithController(Engine* engine) {
    return std::make_unique<Haptics>(OpenControllerRumble(), engine);
}

Haptics::~Haptics() = default;

double Haptics::Now() const {
    // Without an engine the time stands at 0, so a pattern does not get past a segment of positive
    // length.
    return engine_ ? engine_->Clock().Now() : 0.0;
}

void Haptics::Drive(float intensity, float sharpness, float seconds) {
    if (!device_)
        return;
    const float i = std::clamp(intensity, 0.0f, 1.0f);
    const float s = std::clamp(sharpness, 0.0f, 1.0f);
    // At intensity 1, sharpness 0 gives low 1 and high 0.5, while sharpness 1 gives low 0.5 and
    // high 1.
    device_->Rumble(i * (1.0f - 0.5f * s), i * (0.5f + 0.5f * s), seconds);
}

void Haptics::Preset(HapticPreset preset) {
    const PresetShape shape = ShapeOf(preset);
    // None has length 0 and is skipped, so it leaves a running rumble alone.
    if (shape.seconds > 0.0f)
        Drive(shape.intensity, shape.sharpness, shape.seconds);
}

void Haptics::Transient(float intensity, float sharpness) {
    Drive(intensity, sharpness, 0.05f);
}

void Haptics::Continuous(float intensity, float sharpness, float seconds) {
    Drive(intensity, sharpness, seconds);
}

void Haptics::Pattern(const HapticPattern& pattern) {
    if (!device_)
        return;
    pattern_ = pattern;
    segment_ = 0;
    StartSegment(Now());
}

void Haptics::Stop() {
    pattern_ = {};
    segment_ = 0;
    if (device_)
        device_->Rumble(0.0f, 0.0f, 0.0f);
}

void Haptics::StartSegment(double now) {
    if (!IsPatternRunning())
        return;
    const float seconds = std::max(0.0f, pattern_.durations[segment_]);
    segmentEnd_ = now + seconds;
    // Odd segments vibrate. With durations {0.1, 0.2}, segment 0 is a 0.1 s pause and segment 1
    // vibrates for 0.2 s. A pause sends zeros, which stops any earlier rumble.
    const bool vibrate = segment_ % 2 == 1;
    device_->Rumble(vibrate ? At(pattern_.lowAmplitudes, segment_) : 0.0f,
                    vibrate ? At(pattern_.highAmplitudes, segment_) : 0.0f,
                    vibrate ? seconds : 0.0f);
}

void Haptics::Update() {
    if (!device_ || !IsPatternRunning())
        return;
    const double now = Now();
    while (IsPatternRunning() && now >= segmentEnd_) {
        // The next segment starts at the planned end rather than at the frame's time, so late
        // frames do not add up: with durations {0.1, 0.1} from time 0, a frame at 0.12 still ends
        // segment 1 at 0.2. The loop catches up over several segments after a long frame.
        const double end = segmentEnd_;
        ++segment_;
        StartSegment(end);
    }
}

}  // namespace engine
