/*
 * Forwards a control's click or switch to the game's tap feedback. Each subclass subscribes on
 * start and routes its event into the shared Tap, which does nothing when no game sounds were
 * injected.
 */
#include "framework/corvane/sound/TapSound.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/corvane/sound/GameSounds.h"
#include "framework/corvane/sound/RequiredComponent.h"

namespace corvane::sound {

void TapSound::Inject(engine::Optional<GameSounds> gameSounds) {
    gameSounds_ = std::move(gameSounds.value);
}

void TapSound::Tap() {
    if (gameSounds_)
        gameSounds_->Tap(&overrideSound);
}

void TapSound::OnDestroy() {
    // The handlers capture a raw this, so the subscription must end with the component.
    listening_.Reset();
}

void TapSoundButton::Start() {
    listening_ =
        RequiredComponent<engine::Button>(*this, "tap sound", "Button").onClick.Subscribe([this] {
            Tap();
        });
}

void TapSoundToggle::Start() {
    listening_ = RequiredComponent<engine::Toggle>(*this, "tap sound", "Toggle")
                     .onValueChanged.Subscribe([this](bool) { Tap(); });
}

}  // namespace corvane::sound
