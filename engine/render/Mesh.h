#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
};

/// A range of a mesh's indices drawn with one material slot.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh;

/// One mesh placed in the space of a merged mesh.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform{1.0f};
};

/// Triangles with normals, split into sub-meshes (one per material slot). Immutable once built
/// and shared between renderers (`std::shared_ptr<const Mesh>`); backends key their GPU copies
/// by `Id()`.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
         std::vector<SubMesh> subMeshes = {});

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
    /// Bounds of the vertices in mesh space.
    const Bounds& LocalBounds() const { return bounds_; }
    /// Unique for the process; never reused.
    uint64_t Id() const { return id_; }

    /// A cube of edge 1 centred on the origin.
    static std::shared_ptr<const Mesh> Box();
    /// Radius 0.5.
    static std::shared_ptr<const Mesh> Sphere(int segments = 24, int rings = 16);
    /// Radius 0.5, height 2 along y, centred.
    static std::shared_ptr<const Mesh> Cylinder(int segments = 24);
    /// Radius 0.5, height 2 along y (hemispheres included), centred.
    static std::shared_ptr<const Mesh> Capsule(int segments = 24, int rings = 8);
    /// 10 × 10 in x and z facing +y, centred, `cells` × `cells` quads.
    static std::shared_ptr<const Mesh> Plane(int cells = 10);
    /// One of "Box", "Sphere", "Cylinder", "Capsule", "Plane", built once and shared; throws
    /// `RenderError` for another name.
    static std::shared_ptr<const Mesh> Primitive(std::string_view name);
    /// The parts' triangles in one mesh. With `keepSubMeshes` every sub-mesh of every part stays
    /// its own slot (in part order), otherwise the result has one sub-mesh.
    static std::shared_ptr<const Mesh> Merge(const std::vector<MeshPart>& parts,
                                             bool keepSubMeshes = false);

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    uint64_t id_;
};

}  // namespace engine
