#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game::bowhold {

/// Announces that a chaser arrived where it was sent.
class ITargetReachedNotifier {
public:
    virtual ~ITargetReachedNotifier() = default;
    virtual engine::Event<>& OnTargetReached() = 0;
};

/// A chaser sent to a fixed point.
class IPointChaser {
public:
    virtual ~IPointChaser() = default;
    /// Goes to `chasePoint` (world) while facing `target` (world).
    virtual void SetTargetPoint(const engine::Vec3& chasePoint, const engine::Vec3& target) = 0;
};

/// A chaser that follows a moving transform.
class ITransformChaser {
public:
    virtual ~ITransformChaser() = default;
    /// Follows `chaseTransform` until within `successDistance` (metres) of it.
    virtual void SetTargetTransform(engine::Transform* chaseTransform, float successDistance) = 0;
};

}  // namespace game::bowhold
