#pragma once

#include <string>
#include <vector>

#include "engine/haptics/HapticPreset.h"

namespace corvane::sound {

/// A waveform: pause/vibration `pattern` durations (seconds) and one amplitude per segment.
struct WaveForm {
    std::vector<float> pattern;
    std::vector<float> amplitudes;
};

/// A rumble waveform with low- and high-frequency motor amplitudes per segment.
struct RumbleWaveForm {
    std::vector<float> pattern;
    std::vector<float> lowFrequencyAmplitudes;
    std::vector<float> highFrequencyAmplitudes;
};

/// A patterned vibration in the forms devices take; rumble plays `rumbleWaveFormAsset`.
struct AdvancedVibration {
    /// Phone haptic pattern text; unused on this platform.
    std::string AHAPFile;
    WaveForm waveFormAsset;
    RumbleWaveForm rumbleWaveFormAsset;
};

/// Haptics gated by the player's vibration setting.
class IVibrations {
public:
    virtual ~IVibrations() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual void Impact(engine::HapticPreset type) = 0;
    virtual void Impact(float intensity, float sharpness) = 0;
    virtual void Impact(float intensity, float sharpness, float duration) = 0;
    virtual void Impact(const AdvancedVibration& vibration) = 0;
    /// Restores the stored setting, writing `enabled` on first start.
    virtual void ApplySettings(bool enabled) = 0;
};

}  // namespace corvane::sound
