#pragma once

namespace corvane::sound {

/// Registers the sound module's components with the component registry: "SoundsView",
/// "SoundObject", the settings toggles, the tap sounds and the vibration buttons, each under
/// its class name.
void RegisterSoundComponents();

}  // namespace corvane::sound
