#pragma once

namespace game::bowhold {

/// Registers "ArrowSounds" and "ExplosionSound" with the component registry.
void RegisterSoundComponents();

}  // namespace game::bowhold
