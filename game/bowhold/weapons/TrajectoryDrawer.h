#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/bowhold/weapons/Trajectory.h"

namespace game::bowhold {

/// The aiming preview: the live line of the drag and, from the second drag on, the ghost of
/// the previous shot's final aim.
class TrajectoryDrawer : public engine::Component {
public:
    engine::Handle<Trajectory> currentTrajectory;
    engine::Handle<Trajectory> lastTrajectory;

    /// Creates both lines' dots; once, before the first drag.
    void Init();
    /// Shows the live line, and the ghost once a drag that drew an aim has ended: the ghost's
    /// dots are placed at that drag's end, so during the first drag it has nothing to show.
    void Show();
    /// Draws the live line and remembers the aim for the ghost. Throws `std::invalid_argument`
    /// for a direction or speed that is not finite, remembering nothing.
    void DrawPoints(const engine::Vec3& direction, float speed);
    /// Hides both lines, leaving the ghost drawn with the last aim for the next drag.
    void Hide();

    const engine::Vec3& LastDirection() const { return lastDirection; }
    float LastStartSpeed() const { return lastStartSpeed; }

    template <typename F>
    static void Describe(F& f) {
        f.Field("currentTrajectory", &TrajectoryDrawer::currentTrajectory);
        f.Field("lastTrajectory", &TrajectoryDrawer::lastTrajectory);
    }

private:
    /// Zero until the first aim is drawn.
    engine::Vec3 lastDirection{0.0f};
    float lastStartSpeed = 0.0f;
    /// The aim the ghost's dots were last drawn with; zero until a drag ended.
    engine::Vec3 ghostDirection_{0.0f};
};

}  // namespace game::bowhold
