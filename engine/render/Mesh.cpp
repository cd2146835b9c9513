/*
 * Builds triangle meshes from code. The shape functions append rings, discs or grids of vertices
 * to a pair of arrays, index them, and hand both to the constructor, which adds the default
 * sub-mesh, the bounds and the id. Primitive caches the shapes by name under a mutex, while Merge
 * bakes transformed parts into new arrays and ends in the same constructor.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "engine/render/RenderError.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The increment comes first, so ids start at 1 and 0 is not given out; the atomic keeps ids
// distinct when threads build meshes at once.
uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

/// Triangles between `rows` consecutive rings of `cols` vertices each, starting at `base`.
void StitchRows(std::vector<uint32_t>& indices, uint32_t base, int rows, int cols) {
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < cols; ++c) {
            // The cell's corners: a and b on this row, d and e below them on the next. With base 0
            // and 3 columns the first cell has a=0, b=1, d=3, e=4 and gives triangles 0,3,1 and
            // 1,3,4.
            uint32_t a = base + r * cols + c, b = a + 1, d = a + cols, e = d + 1;
            indices.insert(indices.end(), {a, d, b, b, d, e});
        }
    }
}

// Adds `segments` + 1 vertices: the last repeats the position of the first, so StitchRows closes
// the ring without wrapping its indices, provided it is given `segments` + 1 columns. `nr` and
// `ny` are the outward and vertical parts of the normal.
void AddRing(std::vector<Vertex>& out, int segments, float radius, float y, float ny, float nr) {
    for (int s = 0; s <= segments; ++s) {
        float theta = 2.0f * kPi * s / segments;
        Vec3 dir(std::cos(theta), 0.0f, std::sin(theta));
        out.push_back({dir * radius + Vec3(0, y, 0), glm::normalize(dir * nr + Vec3(0, ny, 0))});
    }
}

// A fan around its own centre vertex. The rim is created anew instead of reusing a wall ring,
// because the cap's vertices need a vertical normal where the wall's point outwards.
void AddDisc(std::vector<Vertex>& v, std::vector<uint32_t>& idx, int segments, float y, float ny) {
    uint32_t centre = static_cast<uint32_t>(v.size());
    v.push_back({Vec3(0, y, 0), Vec3(0, ny, 0)});
    for (int s = 0; s <= segments; ++s) {
        float theta = 2.0f * kPi * s / segments;
        v.push_back({Vec3(std::cos(theta) * 0.5f, y, std::sin(theta) * 0.5f), Vec3(0, ny, 0)});
    }
    // Rim vertex s sits at centre + 1 + s. The last triangle uses the repeated rim vertex at
    // centre + 1 + `segments`, so no index wraps.
    for (int s = 0; s < segments; ++s)
        idx.insert(idx.end(), {centre, centre + 1 + s, centre + 2 + s});
}

/// Rings of a sphere of radius 0.5 from polar angle `from` to `to`, shifted by `dy`.
void AddSphereRows(std::vector<Vertex>& v, int segments, int rows, float from, float to, float dy) {
    // Gives `rows` + 1 rings, both ends included. At a pole the radius is about 0, so the whole
    // ring falls on one point but keeps its full vertex count, which the regular grid of
    // StitchRows relies on.
    for (int r = 0; r <= rows; ++r) {
        float phi = from + (to - from) * r / rows;
        AddRing(v, segments, 0.5f * std::sin(phi), 0.5f * std::cos(phi) + dy, std::cos(phi),
                std::sin(phi));
    }
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      subMeshes_(std::move(subMeshes)),
      id_(NextMeshId()) {
    // Without explicit ranges, one sub-mesh covers all indices, so the list is not empty even for
    // a mesh without triangles.
    if (subMeshes_.empty())
        subMeshes_.push_back({0, static_cast<uint32_t>(indices_.size())});
    if (vertices_.empty())
        return;
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vec3 lo = vertices_[0].position, hi = lo;
    for (const Vertex& vertex : vertices_) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<const Mesh> Mesh::Box() {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    // Six faces of four vertices each. Corners are not shared between faces because each face
    // needs its own flat normal, hence 24 vertices and 36 indices.
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n(0.0f), u(0.0f), w(0.0f);
            n[axis] = sign;
            // The two axes spanning the face, taken cyclically: for axis 1 (y), u lies along z and
            // w along x, each half an edge long.
            u[(axis + 1) % 3] = 0.5f;
            w[(axis + 2) % 3] = 0.5f;
            uint32_t base = static_cast<uint32_t>(v.size());
            for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
                v.push_back({n * 0.5f + u * c.x + w * c.y, n});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<const Mesh> Mesh::Sphere(int segments, int rings) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    AddSphereRows(v, segments, rings, 0.0f, kPi, 0.0f);
    // `rings` counts bands, so there is one more row of vertices than that: the defaults give 17
    // rows of 25, or 425 vertices.
    StitchRows(idx, 0, rings + 1, segments + 1);
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<const Mesh> Mesh::Cylinder(int segments) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    AddRing(v, segments, 0.5f, 1.0f, 0.0f, 1.0f);
    AddRing(v, segments, 0.5f, -1.0f, 0.0f, 1.0f);
    // The two wall rings must come first, since this call indexes from vertex 0. AddDisc takes its
    // own base from the current vertex count.
    StitchRows(idx, 0, 2, segments + 1);
    AddDisc(v, idx, segments, 1.0f, 1.0f);
    AddDisc(v, idx, segments, -1.0f, -1.0f);
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<const Mesh> Mesh::Capsule(int segments, int rings) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    // The two equator rings, 1 apart, are stitched together and form the cylindrical middle.
    AddSphereRows(v, segments, rings, 0.0f, kPi * 0.5f, 0.5f);
    AddSphereRows(v, segments, rings, kPi * 0.5f, kPi, -0.5f);
    // Both halves are stitched as one grid: with 8 rings that is 18 rows running from y = 1 down
    // to y = -1.
    StitchRows(idx, 0, 2 * (rings + 1), segments + 1);
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<const Mesh> Mesh::Plane(int cells) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            // Maps 0..`cells` to -5..5: with 10 cells, x = 3 lands at -2. Each side has `cells` +
            // 1 vertices.
            Vec3 p(10.0f * x / cells - 5.0f, 0.0f, 10.0f * z / cells - 5.0f);
            v.push_back({p, Vec3(0, 1, 0)});
        }
    }
    StitchRows(idx, 0, cells + 1, cells + 1);
    return std::make_shared<const Mesh>(std::move(v), std::move(idx));
}

std::shared_ptr<const Mesh> Mesh::Primitive(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
    // Held while the mesh is built, so simultaneous requests for one name still end up with a
    // single instance.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    std::shared_ptr<const Mesh> mesh;
    if (name == "Box")
        mesh = Box();
    else if (name == "Sphere")
        mesh = Sphere();
    else if (name == "Cylinder")
        mesh = Cylinder();
    else if (name == "Capsule")
        mesh = Capsule();
    else if (name == "Plane")
        mesh = Plane();
    else
        throw RenderError("Unknown primitive mesh '" + std::string(name) + "'");
    // An unknown name has thrown before this point and leaves no entry. The cache holds strong
    // references, so a built primitive outlives its users.
    cache.emplace(std::string(name), mesh);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Merge(const std::vector<MeshPart>& parts, bool keepSubMeshes) {
    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    std::vector<SubMesh> subs;
    for (const MeshPart& part : parts) {
        if (!part.mesh)
            continue;
        // Must be read before this part's vertices are appended; it shifts the part's indices to
        // where those vertices land.
        auto base = static_cast<uint32_t>(v.size());
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale:
        // stretching x by 2 halves the normal's x, so (1, 1, 0) turns towards (0.5, 1, 0).
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (const Vertex& vertex : part.mesh->Vertices()) {
            v.push_back({Vec3(part.transform * Vec4(vertex.position, 1.0f)),
                         SafeNormalize(normalMatrix * vertex.normal)});
        }
        for (const SubMesh& sub : part.mesh->SubMeshes()) {
            // The range starts at the current end of `idx`, so it is recorded before its indices
            // are copied. Indices that no sub-mesh of the part covers are left out of the result.
            subs.push_back({static_cast<uint32_t>(idx.size()), sub.indexCount});
            for (uint32_t i = 0; i < sub.indexCount; ++i)
                idx.push_back(base + part.mesh->Indices()[sub.firstIndex + i]);
        }
    }
    // An empty list makes the constructor create one range over all the merged indices.
    if (!keepSubMeshes)
        subs.clear();
    return std::make_shared<const Mesh>(std::move(v), std::move(idx), std::move(subs));
}

}  // namespace engine
