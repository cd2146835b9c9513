#pragma once

#include <array>

#include "engine/core/Math.h"

namespace testsupport {

/// One bone of the unit skeleton: its name, its parent's index (-1: the model) and its local
/// position.
struct BoneRow {
    const char* name;
    int parent;
    engine::Vec3 position;
};

/// The unit skeleton in ragdoll index order, as the unit templates build it. The arms and the
/// head hang under the spine (index 9), so a parent does not always come before its children.
inline constexpr std::array<BoneRow, 11> kUnitSkeleton{{
    {"pelvis", -1, {0, 1.0f, 0}},
    {"leftHips", 0, {-0.12f, -0.05f, 0}},
    {"leftKnee", 1, {0, -0.45f, 0}},
    {"rightHips", 0, {0.12f, -0.05f, 0}},
    {"rightKnee", 3, {0, -0.45f, 0}},
    {"leftArm", 9, {-0.22f, 0.35f, 0}},
    {"leftElbow", 5, {0, -0.30f, 0}},
    {"rightArm", 9, {0.22f, 0.35f, 0}},
    {"rightElbow", 7, {0, -0.30f, 0}},
    {"middleSpine", 0, {0, 0.25f, 0}},
    {"head", 9, {0, 0.45f, 0}},
}};

}  // namespace testsupport
