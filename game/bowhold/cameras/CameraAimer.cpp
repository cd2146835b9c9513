/*
 * Fills a target group with transforms, all entered with the aimer's one weight and radius.
 * Changes go through Group(), so a missing group throws, but a list of nothing but nulls never
 * reaches it and passes silently.
 */
#include "game/bowhold/cameras/CameraAimer.h"

#include <stdexcept>

#include "engine/camera/TargetGroup.h"
#include "engine/core/GameObject.h"

namespace game::bowhold {

engine::TargetGroup& CameraAimer::Group() const {
    if (engine::TargetGroup* group = TargetGroup.Get())
        return *group;
    throw std::runtime_error("The camera aimer on '" + GetGameObject().GetName() +
                             "' has no target group to fill");
}

void CameraAimer::ResetTargets() {
    Group().ClearMembers();
}

void CameraAimer::AddNewTargets(const std::vector<engine::Transform*>& targets) {
    for (engine::Transform* target : targets) {
        if (target != nullptr)
            AddNewTarget(*target);
    }
}

void CameraAimer::AddNewTarget(engine::Transform& target) {
    Group().AddMember(target, focusWeight, targetRadius);
}

}  // namespace game::bowhold
