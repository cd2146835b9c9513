#include "framework/corvane/sound/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/corvane/sound/SoundObject.h"
#include "framework/corvane/sound/SoundsView.h"

namespace corvane::sound {

void RegisterSoundComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<SoundsView>("SoundsView");
    registry.Register<SoundObject>("SoundObject");
}

}  // namespace corvane::sound
