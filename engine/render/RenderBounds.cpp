/*
 * Unites the world bounds of the enabled renderers found under an object.
 */
#include "engine/render/RenderBounds.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

Bounds RenderBounds::Of(const GameObject& object) {
    Bounds result;
    bool any = false;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!renderer->IsEnabled())
            continue;
        Bounds b = renderer->WorldBounds();
        // The first box replaces the default result; encapsulating it instead would stretch the
        // union to the origin.
        if (any)
            result.Encapsulate(b);
        else
            result = b;
        any = true;
    }
    return result;
}

}  // namespace engine
