/*
 * Holds a mesh and its material slots, with `owned_` as a parallel list of flags that is resized
 * or reset along with the slots, and fills both from their scene form on Awake.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void MeshRenderer::SetMaterial(size_t slot, std::shared_ptr<Material> material) {
    if (materials_.size() <= slot)
        materials_.resize(slot + 1);
    owned_.resize(materials_.size(), false);
    materials_[slot] = std::move(material);
    owned_[slot] = false;
}

Material* MeshRenderer::OwnMaterial(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot])
        return nullptr;
    owned_.resize(materials_.size(), false);
    // Only the first call copies; later calls return the same copy until the slot is set again,
    // which clears the flag.
    if (!owned_[slot]) {
        materials_[slot] = std::make_shared<Material>(*materials_[slot]);
        owned_[slot] = true;
    }
    return materials_[slot].get();
}

Material* MeshRenderer::GetMaterial(size_t slot) const {
    return slot < materials_.size() ? materials_[slot].get() : nullptr;
}

Material* MeshRenderer::MaterialForSubMesh(size_t subMesh) const {
    if (materials_.empty())
        return nullptr;
    // With 2 slots, sub-mesh 5 uses slot 1. The result is also null when the chosen slot is empty.
    return materials_[std::min(subMesh, materials_.size() - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_)
        return Bounds{GetTransform().Position(), Vec3(0.0f)};
    return mesh_->LocalBounds().Transformed(GetTransform().WorldMatrix());
}

void MeshRenderer::Awake() {
    if (!mesh_ && !meshName.empty())
        mesh_ = Mesh::Primitive(meshName);
    // Slots set before Awake win, and the scene descriptions are then ignored as a whole, not
    // merged slot by slot.
    if (materials_.empty()) {
        for (const MaterialDesc& desc : materialDescs)
            materials_.push_back(Material::FromDesc(desc));
        owned_.assign(materials_.size(), false);
    }
}

}  // namespace engine
