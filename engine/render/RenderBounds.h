#pragma once

#include "engine/render/Bounds.h"

namespace engine {

class GameObject;

struct RenderBounds {
    /// The union of the world bounds of the enabled renderers on `object` and its active
    /// descendants; an empty box at the origin when there is none (or `object` is inactive).
    static Bounds Of(const GameObject& object);
};

}  // namespace engine
