/*
 * Binds the string "Animator" to its class in the global registry, for lookup by name.
 */
#include "engine/animation/Registration.h"

#include "engine/animation/Animator.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Global().Register<Animator>("Animator");
}

}  // namespace engine
