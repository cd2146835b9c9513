#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

/// Marks the object that keeps, below it, the parts that leave their owners during play (shot
/// arrows, broken-off pieces, dropped gear), so they go when it goes instead of piling up at
/// the scene's root for the rest of the run.
class LooseObjectsHolder : public Component {};

/// Moves `transform`, keeping its world pose, under the nearest ancestor that holds a
/// `LooseObjectsHolder`; to the scene's root when none does.
void ReleaseFromOwner(Transform& transform);

}  // namespace engine
