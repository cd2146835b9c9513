#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace corvane::sound {

/// The `C` on the object of `owner` (a `what`, for the message). Throws `std::logic_error`
/// naming the object when there is none, as "The tap sound on 'Play' has no Button on its
/// object".
template <typename C>
C& RequiredComponent(const engine::Component& owner, const char* what, const char* kind) {
    if (C* found = owner.GetComponent<C>())
        return *found;
    throw std::logic_error(std::string("The ") + what + " on '" + owner.GetGameObject().GetName() +
                           "' has no " + kind + " on its object");
}

}  // namespace corvane::sound
