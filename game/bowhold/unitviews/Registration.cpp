#include "game/bowhold/unitviews/Registration.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/bowhold/unitviews/FieldUnitAnimator.h"
#include "game/bowhold/unitviews/RangedUnitAnimator.h"

namespace game::bowhold {

void RegisterUnitViewComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<FieldUnitAnimator>("FieldUnitAnimator");
    registry.Register<RangedUnitAnimator>("RangedUnitAnimator");
}

}  // namespace game::bowhold
