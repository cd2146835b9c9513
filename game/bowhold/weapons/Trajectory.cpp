/*
 * Draws a dotted flight line by moving a fixed set of child dots. Init must come before
 * DrawPoints, which otherwise has no dots to place; Show and Hide only toggle the whole object.
 * DrawPoints measures how far the projectile gets in a short probe, turns the wanted spacing into
 * a time step and samples the flight at multiples of it.
 */
#include "game/bowhold/weapons/Trajectory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/bowhold/weapons/ProjectilesPhysics.h"

namespace game::bowhold {

void Trajectory::Inject(std::shared_ptr<TrajectorySettings> settings) {
    settings_ = std::move(settings);
}

void Trajectory::Init() {
    auto dot = engine::Resources::LoadTemplate(trajectoryPoint);
    engine::World& world = GetGameObject().GetWorld();
    trajectoryPoints_.clear();
    trajectoryPoints_.reserve(static_cast<size_t>(settings_->numberOfPoints));
    for (int32_t i = 0; i < settings_->numberOfPoints; ++i) {
        engine::GameObject* point = dot->Instantiate(world, &GetTransform());
        if (point->GetComponent<TrajectoryPoint>() == nullptr) {
            // The instance is already a child of the line, so it is removed before the throw.
            world.DestroyImmediate(point);
            throw engine::ResourceError("The dot template '" + trajectoryPoint +
                                        "' has no TrajectoryPoint on its root; add one.");
        }
        trajectoryPoints_.emplace_back(&point->GetTransform());
    }
    Hide();
}

void Trajectory::Show() {
    GetGameObject().SetActive(true);
}

void Trajectory::Hide() {
    GetGameObject().SetActive(false);
}

engine::Vec2 Trajectory::PointAt(const engine::Vec3& direction, float startSpeed,
                                 float time) const {
    engine::Vec3 p =
        ProjectilesPhysics::GetPosition(GetTransform().Position(), direction, startSpeed, time);
    return {p.x, p.y};
}

void Trajectory::DrawPoints(const engine::Vec3& direction, float startSpeed) {
    ProjectilesPhysics::CheckLaunch(direction, startSpeed, "Trajectory.DrawPoints");
    float probed = glm::length(PointAt(direction, startSpeed, probingDeltaTime) -
                               PointAt(direction, startSpeed, 0.0f));
    // Spacing 1 with a level launch at 10 m/s: the probe covers about 0.5 m, so the step is 1 /
    // 0.5 * 0.05 = 0.1 s.
    float step =
        probed > 0.0f ? settings_->distanceBetweenPoints / probed * probingDeltaTime : 0.0f;
    // A probe too short to divide by (no gravity, a vanishing speed) puts every dot at the start.
    if (!std::isfinite(step))
        step = 0.0f;
    const float count = static_cast<float>(trajectoryPoints_.size());
    for (size_t i = 0; i < trajectoryPoints_.size(); ++i) {
        engine::Transform* point = trajectoryPoints_[i].Get();
        // A dot whose handle is empty leaves a gap; the others keep their index and so their
        // place.
        if (point == nullptr)
            continue;
        engine::Vec2 p = PointAt(direction, startSpeed, static_cast<float>(i) * step);
        point->SetPosition({p.x, p.y, 0.0f});
        // Of 35 dots the first gets 35 / 35 = 1 and the last 1 / 35; the divisor is nonzero
        // whenever the loop runs.
        float scale = (count - static_cast<float>(i)) / count;
        point->SetLocalScale({scale, scale, 0.0f});
    }
}

}  // namespace game::bowhold
