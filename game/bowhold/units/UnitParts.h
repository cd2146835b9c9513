#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/bowhold/units/UnitRoot.h"

namespace game::bowhold {

/// `reference`, filled from the owner's unit when empty (or gone): the first `T` under the
/// unit root above `owner`. Null outside a unit or when the unit has none.
template <typename T>
T* FindUnitPart(engine::Handle<T>& reference, const engine::Component& owner) {
    if (!reference)
        reference = UnitRoot::TryFindComponent<T>(owner.GetGameObject());
    return reference.Get();
}

}  // namespace game::bowhold
