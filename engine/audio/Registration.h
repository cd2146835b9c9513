#pragma once

namespace engine {

/// Registers "AudioSource" with the component registry.
void RegisterAudioComponents();

}  // namespace engine
