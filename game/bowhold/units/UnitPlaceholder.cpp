/*
 * Swaps a placeholder for a real unit made by the injected factory, handing over its scale.
 */
#include "game/bowhold/units/UnitPlaceholder.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/bowhold/units/Unit.h"

namespace game::bowhold {

Unit* UnitPlaceholder::Spawn() {
    if (!unitFactory_)
        throw std::logic_error("The unit placeholder '" + GetGameObject().GetName() +
                               "' was not injected with a unit factory");
    Unit* unit = unitFactory_->Create(unitType, &GetTransform());
    // Read before the reset below: a placeholder at 2 and a unit at 1.5 end as 1 and 3.
    const engine::Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(engine::Vec3{1.0f});
    engine::Transform& unitTransform = unit->GetTransform();
    unitTransform.SetLocalScale(unitTransform.LocalScale() * scale);
    return unit;
}

}  // namespace game::bowhold
