#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "framework/corvane/sound/SoundSettings.h"

namespace corvane::sound {

class GameSounds;

/// The tap feedback of a control: `overrideSound`, or the settings' tap when it names no
/// clip, with the tap haptic.
class TapSound : public engine::Component {
public:
    /// Default: no clip, so the settings' tap plays.
    Audio overrideSound;

    /// Without the game sounds (a scene shown outside the game) a tap is silent.
    void Inject(engine::Optional<GameSounds> gameSounds);
    void Tap();
    void OnDestroy() override;

    template <typename F>
    static void Describe(F& f) {
        f.Field("overrideSound", &TapSound::overrideSound);
    }

protected:
    engine::Subscription listening_;

private:
    std::shared_ptr<GameSounds> gameSounds_;
};

/// Taps on every click of the button on its object.
class TapSoundButton : public TapSound {
public:
    void Start() override;
};

/// Taps on every switch of the toggle on its object.
class TapSoundToggle : public TapSound {
public:
    void Start() override;
};

}  // namespace corvane::sound
