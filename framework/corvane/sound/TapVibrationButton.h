#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/haptics/HapticPreset.h"
#include "framework/corvane/sound/IVibrations.h"

namespace engine {
class Button;
}

namespace corvane::sound {

class GameSounds;

/// Vibrates on every click of the button on its object (`targetButton`, found on creation).
class TapVibrationButton : public engine::Component {
public:
    /// Without the game sounds (a scene shown outside the game) a click does not vibrate.
    void Inject(engine::Optional<GameSounds> gameSounds);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void Vibrate() = 0;

protected:
    GameSounds* Sounds() const { return gameSounds_.get(); }

private:
    std::shared_ptr<GameSounds> gameSounds_;
    engine::Button* targetButton_ = nullptr;
    engine::Subscription click_;
};

/// A vibration button playing the vibration `vibrationSetup` of type `V` read from its template.
template <typename V>
class SetupVibrationButton : public TapVibrationButton {
public:
    V vibrationSetup{};

    void Vibrate() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("vibrationSetup", &SetupVibrationButton::vibrationSetup);
    }
};

/// A preset haptic kind.
class PresetVibrationButton : public TapVibrationButton {
public:
    /// Default `LightImpact`.
    engine::HapticPreset vibrationType = engine::HapticPreset::LightImpact;

    void Vibrate() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("vibrationType", &PresetVibrationButton::vibrationType);
    }
};

/// A held vibration.
class ContinuousVibrationButton : public SetupVibrationButton<ContinuousVibration> {};
/// A patterned vibration.
class AdvancedVibrationButton : public SetupVibrationButton<AdvancedVibration> {};
/// A patterned vibration set up per button.
class ConfigurableVibrationButton : public SetupVibrationButton<AdvancedVibration> {};

}  // namespace corvane::sound
