/*
 * Finds a component by the type registered under a fixed name, so callers need not know the
 * concrete class.
 */
#include "gameplay/talvo/player/AnimatorLookup.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace talvo::player {

engine::Component* FindAnimator(const engine::GameObject& object) {
    const engine::ComponentType* animator = engine::ComponentRegistry::Global().Find("Animator");
    if (animator == nullptr)
        return nullptr;
    for (const auto& owned : object.Components()) {
        engine::Component& component = *owned;
        // Exact dynamic types are compared, so a component of a class derived from the registered
        // one does not match.
        if (std::type_index(typeid(component)) == animator->type)
            return &component;
    }
    return nullptr;
}

}  // namespace talvo::player
