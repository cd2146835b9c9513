/*
 * Adds both sound components to the global registry under string names, which stay the same even
 * if a class is renamed.
 */
#include "game/bowhold/sounds/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/sounds/ArrowSounds.h"
#include "game/bowhold/sounds/BowholdGameSounds.h"

namespace game::bowhold {

void RegisterSoundComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<ArrowSounds>("ArrowSounds");
    registry.Register<ExplosionSound>("ExplosionSound");
}

}  // namespace game::bowhold
