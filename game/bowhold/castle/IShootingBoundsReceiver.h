#pragma once

namespace engine {
class Transform;
}

namespace game::bowhold {

/// The castle's bow, as the castle builder sees it: it aims along the builder's shooting line.
class IShootingBoundsReceiver {
public:
    virtual ~IShootingBoundsReceiver() = default;
    /// The very transforms are kept, so later moves of them apply. Either may be null.
    virtual void SetShootingBounds(engine::Transform* closestPoint,
                                   engine::Transform* farthestPoint) = 0;
};

}  // namespace game::bowhold
