#include "gameplay/talvo/player/AnimatorLookup.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace talvo::player {

engine::Component* FindAnimator(const engine::GameObject& object) {
    const engine::ComponentType* animator = engine::ComponentRegistry::Global().Find("Animator");
    if (animator == nullptr)
        return nullptr;
    for (const auto& component : object.Components()) {
        if (std::type_index(typeid(*component)) == animator->type)
            return component.get();
    }
    return nullptr;
}

}  // namespace talvo::player
