#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game::bowhold {

/// Marks the root object of a unit template, so its parts can find one another.
class UnitRoot : public engine::Component {
public:
    /// The unit root at `searchSource` or above it; inactive objects count (states are).
    static UnitRoot* Of(const engine::GameObject& searchSource) {
        return searchSource.GetComponentInParent<UnitRoot>(true);
    }

    /// The first `T` on the unit's root or below it; null outside a unit.
    template <typename T>
    static T* TryFindComponent(const engine::GameObject& searchSource) {
        UnitRoot* root = Of(searchSource);
        return root != nullptr ? root->GetGameObject().GetComponentInChildren<T>(true) : nullptr;
    }

    /// Every `T` on the unit's root and below it, depth first; none outside a unit.
    template <typename T>
    static std::vector<T*> TryFindComponents(const engine::GameObject& searchSource) {
        UnitRoot* root = Of(searchSource);
        return root != nullptr ? root->GetGameObject().GetComponentsInChildren<T>(true)
                               : std::vector<T*>{};
    }
};

}  // namespace game::bowhold
