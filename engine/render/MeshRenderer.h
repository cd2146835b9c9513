#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a shared mesh with a list of material slots: sub-mesh i uses slot i (the last slot
/// when there are fewer slots than sub-meshes). In scenes, "mesh" names a primitive and
/// "materials" describes the slots; both are built on Awake unless set in code first.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    /// The slots; shared with other renderers that hold the same instances.
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// Replaces slot `slot`, adding empty slots up to it when needed.
    void SetMaterial(size_t slot, std::shared_ptr<Material> material);
    /// Null when the slot does not exist.
    Material* GetMaterial(size_t slot = 0) const;
    /// The slot's material copied for this renderer alone on first use (null for an empty or
    /// missing slot), so parameter changes through it touch no other renderer. Setting the slot
    /// again ends the copy.
    Material* OwnMaterial(size_t slot = 0);
    /// The material drawing sub-mesh `subMesh`, or null with no slots.
    Material* MaterialForSubMesh(size_t subMesh) const;

    Bounds WorldBounds() const override;
    void Awake() override;

    /// Scene form: a primitive name ("Box", ...) and the slot descriptions.
    std::string meshName;
    std::vector<MaterialDesc> materialDescs;

    template <typename F>
    static void Describe(F& f) {
        f.Field("mesh", &MeshRenderer::meshName);
        f.Field("materials", &MeshRenderer::materialDescs);
        f.Field("castShadows", &MeshRenderer::castShadows);
        f.Field("receiveShadows", &MeshRenderer::receiveShadows);
    }

private:
    std::shared_ptr<const Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    /// Slots holding this renderer's own copy.
    std::vector<bool> owned_;
};

}  // namespace engine
