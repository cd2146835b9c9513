#pragma once

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Material;
class Mesh;
class Transform;

/// A posed object tree merged into one mesh, with the material of each of its sub-meshes.
struct BakedMesh {
    std::shared_ptr<const Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
};

/// Merges every enabled `MeshRenderer` under `root` (itself included, active objects only) in
/// its current world pose into one mesh in `space`'s local frame. Every sub-mesh of every
/// renderer stays a sub-mesh of its own, in hierarchy order, drawn with the material it had.
/// A tree with no renderer gives an empty mesh.
BakedMesh BakeMesh(const GameObject& root, const Transform& space);

}  // namespace engine
