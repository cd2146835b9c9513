/*
 * Makes AudioSource available in the global component registry under the name "AudioSource".
 */
#include "engine/audio/Registration.h"

#include "engine/audio/AudioSource.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    ComponentRegistry::Global().Register<AudioSource>("AudioSource");
}

}  // namespace engine
