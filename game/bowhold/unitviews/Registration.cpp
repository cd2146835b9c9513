/*
 * Enters the unit view components in the global registry, each under a string key.
 */
#include "game/bowhold/unitviews/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/unitviews/FieldUnitAnimator.h"
#include "game/bowhold/unitviews/RagdollBreaker.h"
#include "game/bowhold/unitviews/RangedUnitAnimator.h"
#include "game/bowhold/unitviews/SlicedRagdollPart.h"

namespace game::bowhold {

void RegisterUnitViewComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    // The keys are plain strings, so renaming a class does not change the name it is registered
    // under; templates using that name depend on it.
    registry.Register<FieldUnitAnimator>("FieldUnitAnimator");
    registry.Register<RangedUnitAnimator>("RangedUnitAnimator");
    registry.Register<RagdollBreaker>("RagdollBreaker");
    registry.Register<SlicedRagdollPart>("SlicedRagdollPart");
}

}  // namespace game::bowhold
