#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/bowhold/units/ChaserInterfaces.h"

namespace game::bowhold {

/// Moves a unit towards the point or transform it was last sent to, while chasing is enabled.
/// Chasing (the "IsEnabled" field of templates) is separate from the component's own enabled
/// flag, which the engine owns.
class Chaser : public engine::Component,
               public IPointChaser,
               public ITransformChaser,
               public ITargetReachedNotifier {
public:
    enum class ChaseType : int32_t { None = 1, Point = 2, Transform = 4 };

    /// Default false; the movement state turns it on.
    bool IsChaseEnabled() const { return isChaseEnabled; }
    void SetIsChaseEnabled(bool enabled) { isChaseEnabled = enabled; }
    /// What the chaser goes to; `None` once it arrived.
    ChaseType ChasingType() const { return chasingType_; }

    /// World point it goes to now; the origin with no target.
    virtual engine::Vec3 CurrentTargetPoint() const = 0;

    bool isChaseEnabled = false;

protected:
    void SetChasingType(ChaseType type) { chasingType_ = type; }

private:
    ChaseType chasingType_ = ChaseType::None;
};

}  // namespace game::bowhold
