/*
 * Maps bone indexes to the named fields through one table of member pointers, so `Bones` and both
 * subscript operators share the same order.
 */
#include "gameplay/talvo/player/RagdollBones.h"

#include <stdexcept>
#include <string>

namespace talvo::player {

namespace {

using Bone = engine::Handle<engine::Transform> RagdollBones::*;

// Other code relies on these positions: `Ragdoll` pushes the body at index 9, `middleSpine`. If
// `BonesAmount` grew without a new entry here, the last element would be a null member pointer.
constexpr std::array<Bone, RagdollBones::BonesAmount> kBoneOrder{
    &RagdollBones::pelvis,      &RagdollBones::leftHips,  &RagdollBones::leftKnee,
    &RagdollBones::rightHips,   &RagdollBones::rightKnee, &RagdollBones::leftArm,
    &RagdollBones::leftElbow,   &RagdollBones::rightArm,  &RagdollBones::rightElbow,
    &RagdollBones::middleSpine, &RagdollBones::head,
};

Bone BoneAt(int index) {
    // Tested while still signed, so the message shows -1 as given and the cast below only sees
    // 0..10.
    if (index < 0 || index >= RagdollBones::BonesAmount) {
        throw std::out_of_range("Ragdoll bone index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(RagdollBones::BonesAmount - 1));
    }
    return kBoneOrder[static_cast<size_t>(index)];
}

}  // namespace

std::array<engine::Transform*, RagdollBones::BonesAmount> RagdollBones::Bones() const {
    std::array<engine::Transform*, BonesAmount> bones{};
    for (int i = 0; i < BonesAmount; ++i)
        bones[static_cast<size_t>(i)] = (this->*kBoneOrder[static_cast<size_t>(i)]).Get();
    return bones;
}

engine::Handle<engine::Transform>& RagdollBones::operator[](int index) {
    return this->*BoneAt(index);
}

const engine::Handle<engine::Transform>& RagdollBones::operator[](int index) const {
    return this->*BoneAt(index);
}

}  // namespace talvo::player
