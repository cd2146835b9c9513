/*
 * Runs two lines: one follows the drag, the other repeats the aim of the drag before. DrawPoints
 * stores each aim, Hide redraws the ghost from the stored one, and the next Show reveals it. Init
 * has to come first, as it creates the dots of both.
 */
#include "game/bowhold/weapons/TrajectoryDrawer.h"

#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace game::bowhold {

void TrajectoryDrawer::Init() {
    if (Trajectory* current = currentTrajectory.Get())
        current->Init();
    if (Trajectory* last = lastTrajectory.Get())
        last->Init();
}

void TrajectoryDrawer::Show() {
    if (Trajectory* current = currentTrajectory.Get())
        current->Show();
    Trajectory* last = lastTrajectory.Get();
    if (last != nullptr && !engine::ApproxEqual(ghostDirection_, engine::Vec3(0.0f)))
        last->Show();
}

void TrajectoryDrawer::DrawPoints(const engine::Vec3& direction, float speed) {
    // Checked before Show, so a rejected aim neither reveals a line nor replaces the stored aim.
    ProjectilesPhysics::CheckLaunch(direction, speed, "TrajectoryDrawer.DrawPoints");
    Show();
    lastDirection = direction;
    lastStartSpeed = speed;
    if (Trajectory* current = currentTrajectory.Get())
        current->DrawPoints(direction, speed);
}

void TrajectoryDrawer::Hide() {
    if (Trajectory* current = currentTrajectory.Get())
        current->Hide();
    if (Trajectory* last = lastTrajectory.Get()) {
        last->DrawPoints(lastDirection, lastStartSpeed);
        last->Hide();
    }
    // Turns nonzero once an aim was drawn, which is what lets Show reveal the ghost.
    ghostDirection_ = lastDirection;
}

}  // namespace game::bowhold
