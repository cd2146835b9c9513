/*
 * Turns button clicks into haptics: the base finds the button and subscribes to it, and the
 * virtual Vibrate picks what to play.
 */
#include "framework/corvane/sound/TapVibrationButton.h"

#include "engine/ui/Button.h"
#include "framework/corvane/sound/GameSounds.h"
#include "framework/corvane/sound/RequiredComponent.h"

namespace corvane::sound {

void TapVibrationButton::Inject(engine::Optional<GameSounds> gameSounds) {
    gameSounds_ = std::move(gameSounds.value);
}

void TapVibrationButton::Awake() {
    targetButton_ = GetComponent<engine::Button>();
}

void TapVibrationButton::Start() {
    // Looks again only when Awake found no button, for instance one added between the two calls.
    if (targetButton_ == nullptr)
        targetButton_ = &RequiredComponent<engine::Button>(*this, "vibration button", "Button");
    click_ = targetButton_->onClick.Subscribe([this] { Vibrate(); });
}

void TapVibrationButton::OnDestroy() {
    click_.Reset();
}

template <typename V>
void SetupVibrationButton<V>::Vibrate() {
    if (GameSounds* sounds = Sounds())
        sounds->Haptic(vibrationSetup);
}

// Vibrate is defined in this file, so each setup type needs its instantiation here or other files
// fail to link.
template class SetupVibrationButton<ContinuousVibration>;
template class SetupVibrationButton<AdvancedVibration>;

void PresetVibrationButton::Vibrate() {
    if (GameSounds* sounds = Sounds())
        sounds->Haptic(vibrationType);
}

}  // namespace corvane::sound
