/*
 * Ties the component classes to names in the global registry; it has to run before anything looks
 * those names up.
 */
#include "gameplay/talvo/player/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "gameplay/talvo/player/MaterialParameterController.h"
#include "gameplay/talvo/player/ModelMaterialsController.h"
#include "gameplay/talvo/player/ParticlesPlaceholder.h"
#include "gameplay/talvo/player/Ragdoll.h"

namespace talvo::player {

void RegisterPlayerComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The strings are independent of the class names, so a class can be renamed without touching
    // templates as long as its string stays.
    registry.Register<ModelMaterialsController>("ModelMaterialsController");
    registry.Register<MaterialParameterController>("MaterialParameterController");
    registry.Register<ParticlesPlaceholder>("ParticlesPlaceholder");
    registry.Register<Ragdoll>("Ragdoll");
}

}  // namespace talvo::player
