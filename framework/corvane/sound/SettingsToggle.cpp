/*
 * Keeps a UI toggle and a player setting in step. `Awake` looks up the toggle, `Start` shows the
 * current state and then subscribes, and `OnDestroy` ends the subscription. The base class handles
 * inversion and the signal, while the subclasses only read and write their own service.
 */
#include "framework/corvane/sound/SettingsToggle.h"

#include "engine/core/GameObject.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Toggle.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/sound/RequiredComponent.h"

namespace corvane::sound {

void SettingsToggle::Awake() {
    toggle_ = GetComponent<engine::Toggle>();
}

engine::Toggle& SettingsToggle::RequireToggle() const {
    if (toggle_ != nullptr)
        return *toggle_;
    return RequiredComponent<engine::Toggle>(*this, "settings toggle", "Toggle");
}

void SettingsToggle::Start() {
    engine::Toggle& toggle = RequireToggle();
    // Set silently and before subscribing, so showing the state does not write it back. `!=` flips
    // it when inverted: setting on, `inverted` true gives `true != true`, so the toggle shows off.
    toggle.SetIsOnWithoutNotify(InitialState() != inverted);
    changed_ = toggle.onValueChanged.Subscribe([this](bool on) { UpdateSettings(on != inverted); });
}

void SettingsToggle::OnDestroy() {
    // The handler captures `this`, so it must not outlive the component.
    changed_.Reset();
}

void SettingsToggle::UpdateSettings(bool state) {
    // Written before the signal, so a listener that asks the service sees the new state.
    UpdateSettingsInternal(state);
    if (bus_)
        bus_->Fire(SettingsChanged{Type(), state});
}

bool SoundSettingsToggle::InitialState() const {
    return service_->SoundsEnabled();
}
void SoundSettingsToggle::UpdateSettingsInternal(bool state) {
    service_->SetSoundsEnabled(state);
}

bool MusicSettingsToggle::InitialState() const {
    return service_->MusicEnabled();
}
void MusicSettingsToggle::UpdateSettingsInternal(bool state) {
    service_->SetMusicEnabled(state);
}

bool VibroSettingsToggle::InitialState() const {
    return service_->Enabled();
}
void VibroSettingsToggle::UpdateSettingsInternal(bool state) {
    service_->SetEnabled(state);
}

}  // namespace corvane::sound
