#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/bowhold/weapons/TrajectorySettings.h"

namespace engine {
class Transform;
}

namespace game::bowhold {

/// Marks the root of one preview dot's template.
class TrajectoryPoint : public engine::Component {};

/// One dotted ballistic line in the world x-y plane. The dots are made once by `Init` and only
/// moved and scaled afterwards, so drawing allocates nothing.
class Trajectory : public engine::Component {
public:
    /// Resource path of the dot template (its root carries a `TrajectoryPoint`).
    std::string trajectoryPoint;
    /// Seconds between the two probes that set the time step of the dots.
    static constexpr float probingDeltaTime = 0.05f;

    void Inject(std::shared_ptr<TrajectorySettings> settings);

    /// Creates the dots as children, in order, then hides the line. Throws `ResourceError`
    /// when the dot template is missing or has no `TrajectoryPoint`.
    void Init();
    void Show();
    void Hide();
    /// Places dot i at the flight position after i time steps, scaled from 1 down to
    /// 1 / count. The launch point is this object's position; its z is dropped. Throws
    /// `std::invalid_argument` for a direction or speed that is not finite; the dots stay put.
    void DrawPoints(const engine::Vec3& direction, float startSpeed);

    const std::vector<engine::Handle<engine::Transform>>& TrajectoryPoints() const {
        return trajectoryPoints_;
    }

    template <typename F>
    static void Describe(F& f) {
        f.Field("trajectoryPoint", &Trajectory::trajectoryPoint);
    }

private:
    engine::Vec2 PointAt(const engine::Vec3& direction, float startSpeed, float time) const;

    /// A new asset's values until injected.
    std::shared_ptr<TrajectorySettings> settings_ = std::make_shared<TrajectorySettings>();
    std::vector<engine::Handle<engine::Transform>> trajectoryPoints_;
};

}  // namespace game::bowhold
