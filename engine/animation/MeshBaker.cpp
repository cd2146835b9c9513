/*
 * Flattens a tree of renderers into one mesh by collecting each mesh with its matrix and merging
 * them at the end. The material list is built in the same walk, so its order has to follow the
 * order in which the parts are merged.
 */
#include "engine/animation/MeshBaker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

BakedMesh BakeMesh(const GameObject& root, const Transform& space) {
    // Takes world positions into the target frame, so `space` needs an invertible matrix.
    const Mat4 toSpace = glm::inverse(space.WorldMatrix());
    std::vector<MeshPart> parts;
    BakedMesh baked;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<const Mesh>& mesh = renderer->GetMesh();
        if (!renderer->IsEnabled() || !mesh)
            continue;
        parts.push_back({mesh, toSpace * renderer->GetTransform().WorldMatrix()});
        // Sub-meshes beyond the slots draw with the last slot, as the renderer does.
        const auto& slots = renderer->Materials();
        // Three sub-meshes with two slots take slots 0, 1 and 1. Without slots a null is still
        // pushed, which keeps later materials lined up with their sub-meshes.
        for (size_t i = 0; i < mesh->SubMeshes().size(); ++i)
            baked.materials.push_back(slots.empty() ? nullptr
                                                    : slots[std::min(i, slots.size() - 1)]);
    }
    baked.mesh = Mesh::Merge(parts, /*keepSubMeshes=*/true);
    return baked;
}

}  // namespace engine
