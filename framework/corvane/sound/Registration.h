#pragma once

namespace corvane::sound {

/// Registers "SoundsView" and "SoundObject" with the component registry.
void RegisterSoundComponents();

}  // namespace corvane::sound
