/*
 * Keeps a list of weighted targets and reduces it to one centre and one enclosing radius.
 * `TakesPart` is the shared filter, so emptiness, centre and radius agree on which members count,
 * while adding, removing and finding ignore weight.
 */
#include "engine/camera/TargetGroup.h"

#include <algorithm>

namespace engine {
namespace {
bool TakesPart(const TargetGroup::Member& m) {
    return m.weight > 0.0f && m.target.IsAlive();
}
}  // namespace

void TargetGroup::AddMember(Transform& target, float weight, float radius) {
    int index = FindMember(target);
    if (index >= 0) {
        members[static_cast<size_t>(index)].weight = weight;
        members[static_cast<size_t>(index)].radius = radius;
        return;
    }
    members.push_back(Member{Handle<Transform>(&target), weight, radius});
}

bool TargetGroup::RemoveMember(const Transform& target) {
    int index = FindMember(target);
    if (index < 0)
        return false;
    // Later members move down one index, so indices obtained earlier from `FindMember` may no
    // longer match.
    members.erase(members.begin() + index);
    return true;
}

int TargetGroup::FindMember(const Transform& target) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].target.Get() == &target)
            return static_cast<int>(i);
    }
    return -1;
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(members.begin(), members.end(), TakesPart);
}

Vec3 TargetGroup::Center() const {
    Vec3 sum(0.0f);
    float weights = 0.0f;
    for (const Member& m : members) {
        if (!TakesPart(m))
            continue;
        sum += m.target->Position() * m.weight;
        weights += m.weight;
    }
    // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
    return weights > 0.0f ? sum / weights : GetTransform().Position();
}

float TargetGroup::Radius() const {
    Vec3 center = Center();
    float radius = 0.0f;
    for (const Member& m : members) {
        // Weight shifts the centre but does not scale a member's reach.
        if (TakesPart(m))
            radius = std::max(radius, glm::length(m.target->Position() - center) + m.radius);
    }
    return radius;
}

}  // namespace engine
