/*
 * Fills the global component registry with this module's component types, each tied to a text
 * name. It is one function without state of its own, and callers need only the small header that
 * declares it.
 */
#include "framework/corvane/sound/Registration.h"

#include "engine/di/SignalBus.h"
#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/sound/GameSounds.h"
#include "framework/corvane/sound/ISounds.h"
#include "framework/corvane/sound/IVibrations.h"
#include "framework/corvane/sound/SettingsToggle.h"
#include "framework/corvane/sound/SoundObject.h"
#include "framework/corvane/sound/SoundsView.h"
#include "framework/corvane/sound/TapSound.h"
#include "framework/corvane/sound/TapVibrationButton.h"

namespace corvane::sound {

void RegisterSoundComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The name is a plain string, so renaming a class in C++ does not change the name it is
    // registered under.
    registry.Register<SoundsView>("SoundsView");
    registry.Register<SoundObject>("SoundObject");
    // The three concrete toggles are listed but not their base `SettingsToggle`, whose pure
    // virtual methods keep it from being instantiated.
    registry.Register<SoundSettingsToggle>("SoundSettingsToggle");
    registry.Register<MusicSettingsToggle>("MusicSettingsToggle");
    registry.Register<VibroSettingsToggle>("VibroSettingsToggle");
    registry.Register<TapSound>("TapSound");
    registry.Register<TapSoundButton>("TapSoundButton");
    registry.Register<TapSoundToggle>("TapSoundToggle");
    registry.Register<PresetVibrationButton>("PresetVibrationButton");
    registry.Register<ContinuousVibrationButton>("ContinuousVibrationButton");
    registry.Register<AdvancedVibrationButton>("AdvancedVibrationButton");
    registry.Register<ConfigurableVibrationButton>("ConfigurableVibrationButton");
}

}  // namespace corvane::sound
