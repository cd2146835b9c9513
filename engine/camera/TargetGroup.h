#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

/// A set of transforms that a virtual camera frames as one target: a virtual camera whose
/// look-at or follow target carries a `TargetGroup` aims at the group's weighted centre.
/// Members whose transform is gone or whose weight is 0 or less take no part.
class TargetGroup : public Component {
public:
    struct Member {
        Handle<Transform> target;
        /// Pull towards this member. Default 1.
        float weight = 1.0f;
        /// Size of the member around its position, metres. Default 1.
        float radius = 1.0f;

        template <typename F>
        static void Describe(F& f) {
            f.Field("target", &Member::target);
            f.Field("weight", &Member::weight);
            f.Field("radius", &Member::radius);
        }
    };

    std::vector<Member> members;

    /// Adds `target`, or sets its weight and radius when it is a member already.
    void AddMember(Transform& target, float weight, float radius);
    /// False when `target` was not a member.
    bool RemoveMember(const Transform& target);
    void ClearMembers() { members.clear(); }
    /// Index of the member, or -1.
    int FindMember(const Transform& target) const;
    /// No member takes part.
    bool IsEmpty() const;
    /// Weighted mean of the members' positions; the group's own position when empty.
    Vec3 Center() const;
    /// Radius of the sphere about `Center()` enclosing every member's own sphere; 0 when empty.
    float Radius() const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("members", &TargetGroup::members);
    }
};

}  // namespace engine
