#pragma once

#include <string>
#include <vector>

#include "engine/haptics/HapticPreset.h"
#include "engine/resources/FieldChecks.h"
#include "engine/resources/Fields.h"

namespace corvane::sound {

/// A waveform: pause/vibration `pattern` durations (seconds) and one amplitude per segment.
struct WaveForm {
    std::vector<float> pattern;
    std::vector<float> amplitudes;

    template <typename F>
    static void Describe(F& f) {
        f.Field("pattern", &WaveForm::pattern);
        f.Field("amplitudes", &WaveForm::amplitudes);
    }
};

/// A rumble waveform with low- and high-frequency motor amplitudes per segment.
struct RumbleWaveForm {
    std::vector<float> pattern;
    std::vector<float> lowFrequencyAmplitudes;
    std::vector<float> highFrequencyAmplitudes;

    template <typename F>
    static void Describe(F& f) {
        f.Field("pattern", &RumbleWaveForm::pattern);
        f.Field("lowFrequencyAmplitudes", &RumbleWaveForm::lowFrequencyAmplitudes);
        f.Field("highFrequencyAmplitudes", &RumbleWaveForm::highFrequencyAmplitudes);
    }
};

/// A patterned vibration in the forms devices take; rumble plays `rumbleWaveFormAsset`.
struct AdvancedVibration {
    /// Phone haptic pattern text; unused on this platform.
    std::string AHAPFile;
    WaveForm waveFormAsset;
    RumbleWaveForm rumbleWaveFormAsset;

    template <typename F>
    static void Describe(F& f) {
        f.Field("AHAPFile", &AdvancedVibration::AHAPFile);
        f.Field("waveFormAsset", &AdvancedVibration::waveFormAsset);
        f.Field("rumbleWaveFormAsset", &AdvancedVibration::rumbleWaveFormAsset);
    }
};

/// A short tap: `intensity` and `sharpness` 0 to 1.
struct Vibration {
    float intensity = 0.5f;
    float sharpness = 0.5f;

    template <typename F>
    static void Describe(F& f) {
        f.Field("intensity", &Vibration::intensity, engine::InRange{0.0, 1.0});
        f.Field("sharpness", &Vibration::sharpness, engine::InRange{0.0, 1.0});
    }
};

/// A held vibration of `duration` seconds.
struct ContinuousVibration : Vibration {
    float duration = 0.2f;

    template <typename F>
    static void Describe(F& f) {
        Vibration::Describe(f);
        f.Field("duration", &ContinuousVibration::duration, engine::NonNegative{});
    }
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
