#pragma once

#include "game/bowhold/obstacles/ObstacleType.h"

namespace engine {
class Transform;
}

namespace game::bowhold {

class ObstaclesPresetView;

class IObstaclePresetFactory {
public:
    virtual ~IObstaclePresetFactory() = default;
    /// A new preset of `type` under `parent`, in its template's local pose, its components
    /// injected. Throws `EmptySequenceError` when no preset has that type.
    virtual ObstaclesPresetView& Create(engine::Transform& parent, ObstacleType type) = 0;
};

}  // namespace game::bowhold
