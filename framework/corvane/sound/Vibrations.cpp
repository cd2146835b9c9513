/*
 * Gates haptic requests behind a persisted on/off setting. Each Impact overload asks Active for
 * the device and drops the request when it gets null. Inject has to come before ApplySettings,
 * which builds the setting over the injected store.
 */
#include "framework/corvane/sound/Vibrations.h"

#include <stdexcept>

#include "engine/haptics/Haptics.h"

namespace corvane::sound {

void Vibrations::Inject(engine::Optional<engine::Haptics> haptics,
                        engine::Optional<engine::Preferences> store) {
    haptics_ = std::move(haptics.value);
    store_ = std::move(store.value);
}

bool Vibrations::Enabled() const {
    // Reads as off until ApplySettings has created the setting, whereas SetEnabled throws in that
    // state.
    return enabled_ && enabled_->Value();
}

void Vibrations::SetEnabled(bool on) {
    if (!enabled_)
        throw std::logic_error("vibration setting is used before ApplySettings");
    enabled_->SetValue(on);
}

void Vibrations::ApplySettings(bool enabled) {
    // The store pointer is taken at this moment; a store injected later is not picked up until the
    // next call, which rebuilds the value.
    enabled_.emplace(store_.get(), "vibrations", nullptr, enabled);
}

engine::Haptics* Vibrations::Active() const {
    return Enabled() ? haptics_.get() : nullptr;
}

void Vibrations::Impact(engine::HapticPreset type) {
    if (engine::Haptics* haptics = Active())
        haptics->Preset(type);
}

void Vibrations::Impact(float intensity, float sharpness) {
    if (engine::Haptics* haptics = Active())
        haptics->Transient(intensity, sharpness);
}

void Vibrations::Impact(float intensity, float sharpness, float duration) {
    if (engine::Haptics* haptics = Active())
        haptics->Continuous(intensity, sharpness, duration);
}

void Vibrations::Impact(const AdvancedVibration& vibration) {
    engine::Haptics* haptics = Active();
    if (haptics == nullptr)
        return;
    const RumbleWaveForm& rumble = vibration.rumbleWaveFormAsset;
    // Without a pattern there is nothing to play, so a light preset tap stands in.
    if (rumble.pattern.empty()) {
        haptics->Preset(engine::HapticPreset::LightImpact);
        return;
    }
    haptics->Pattern(
        {rumble.pattern, rumble.lowFrequencyAmplitudes, rumble.highFrequencyAmplitudes});
}

}  // namespace corvane::sound
