#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TargetGroup;
class Transform;
}  // namespace engine

namespace game::bowhold {

/// Fills a camera target group so one camera frames several objects together.
class CameraAimer : public engine::Component {
public:
    engine::Handle<engine::TargetGroup> TargetGroup;
    /// Weight of every added target. Default 8.
    float focusWeight = 8.0f;
    /// Radius of every added target, metres. Default 1.
    float targetRadius = 1.0f;

    /// Throws `std::runtime_error` when the aimer has no target group.
    engine::TargetGroup& Group() const;
    void ResetTargets();
    /// Adds each in order; null entries are skipped.
    void AddNewTargets(const std::vector<engine::Transform*>& targets);
    void AddNewTarget(engine::Transform& target);

    template <typename F>
    static void Describe(F& f) {
        f.Field("TargetGroup", &CameraAimer::TargetGroup);
        f.Field("focusWeight", &CameraAimer::focusWeight);
        f.Field("targetRadius", &CameraAimer::targetRadius);
    }
};

}  // namespace game::bowhold
