#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldChecks.h"

namespace talvo::player {

/// The eleven bones of a unit's ragdoll. Their order is their index: pelvis 0, leftHips 1,
/// leftKnee 2, rightHips 3, rightKnee 4, leftArm 5, leftElbow 6, rightArm 7, rightElbow 8,
/// middleSpine 9, head 10.
struct RagdollBones {
    static constexpr int BonesAmount = 11;

    engine::Handle<engine::Transform> pelvis;
    engine::Handle<engine::Transform> leftHips;
    engine::Handle<engine::Transform> leftKnee;
    engine::Handle<engine::Transform> rightHips;
    engine::Handle<engine::Transform> rightKnee;
    engine::Handle<engine::Transform> leftArm;
    engine::Handle<engine::Transform> leftElbow;
    engine::Handle<engine::Transform> rightArm;
    engine::Handle<engine::Transform> rightElbow;
    engine::Handle<engine::Transform> middleSpine;
    engine::Handle<engine::Transform> head;

    /// In index order; null for a bone that is gone.
    std::array<engine::Transform*, BonesAmount> Bones() const;
    /// Throws `std::out_of_range` for an index outside 0..10.
    engine::Handle<engine::Transform>& operator[](int index);
    const engine::Handle<engine::Transform>& operator[](int index) const;

    template <typename F>
    static void Describe(F& f) {
        f.Field("pelvis", &RagdollBones::pelvis, engine::Required{});
        f.Field("leftHips", &RagdollBones::leftHips, engine::Required{});
        f.Field("leftKnee", &RagdollBones::leftKnee, engine::Required{});
        f.Field("rightHips", &RagdollBones::rightHips, engine::Required{});
        f.Field("rightKnee", &RagdollBones::rightKnee, engine::Required{});
        f.Field("leftArm", &RagdollBones::leftArm, engine::Required{});
        f.Field("leftElbow", &RagdollBones::leftElbow, engine::Required{});
        f.Field("rightArm", &RagdollBones::rightArm, engine::Required{});
        f.Field("rightElbow", &RagdollBones::rightElbow, engine::Required{});
        f.Field("middleSpine", &RagdollBones::middleSpine, engine::Required{});
        f.Field("head", &RagdollBones::head, engine::Required{});
    }
};

}  // namespace talvo::player
