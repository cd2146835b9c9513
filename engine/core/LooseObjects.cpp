/*
 * Finds a departing part's new parent by climbing its ancestors, then reparents it once.
 */
#include "engine/core/LooseObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void ReleaseFromOwner(Transform& transform) {
    Transform* holder = nullptr;
    // Starts at the parent, so an object carrying the holder itself is never made its own parent.
    for (Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
        if (t->GetGameObject().GetComponent<LooseObjectsHolder>() != nullptr) {
            holder = t;
            break;
        }
    }
    transform.SetParent(holder, true);
}

}  // namespace engine
