/*
 * Enters the scale tween component in the global component registry under its own name.
 */
#include "engine/tween/TweenRegistration.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ScaleTween.h"

namespace engine {

void RegisterTweenComponents() {
    ComponentRegistry::Global().Register<ScaleTween>("ScaleTween");
}

}  // namespace engine
