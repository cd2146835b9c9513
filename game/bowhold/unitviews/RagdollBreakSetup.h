#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/FieldChecks.h"

namespace game::bowhold {

/// One piece a dead body is cut into.
struct RagdollBreakSetup {
    /// The body part: this renderer's object and everything under it, in its current pose,
    /// becomes the piece's mesh.
    engine::Handle<engine::MeshRenderer> skinnedMeshRenderer;
    /// Bones whose masses add up to the piece's mass; when empty the slice keeps its own.
    std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;
    /// Objects carried by the piece (moved under it, world placement kept).
    std::vector<engine::Handle<engine::Transform>> transplantationParts;

    template <typename F>
    static void Describe(F& f) {
        f.Field("skinnedMeshRenderer", &RagdollBreakSetup::skinnedMeshRenderer, engine::Required{});
        f.Field("rigidbodies", &RagdollBreakSetup::rigidbodies, engine::Required{});
        f.Field("transplantationParts", &RagdollBreakSetup::transplantationParts,
                engine::Required{});
    }
};

}  // namespace game::bowhold
