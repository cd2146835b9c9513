/*
 * Builds small trees of mesh renderers, bakes them with BakeMesh and compares the result with the
 * sources. Baked vertices are expressed in the space of a given transform, so the check carries
 * both the baked and the source vertex into world space, where they must meet. Sub-meshes and
 * materials are expected in tree order, with one material for each sub-mesh.
 */
#include "engine/animation/MeshBaker.h"

#include <gtest/gtest.h>

#include <memory>

#include "../ManualEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec3;

class MeshBakerTest : public enginetest::ManualEngineTest {
protected:
    MeshRenderer* Part(const char* name, engine::Transform* parent, Vec3 position,
                       std::shared_ptr<const Mesh> mesh,
                       std::vector<std::shared_ptr<engine::Material>> materials) {
        engine::GameObject* object = world.CreateObject(name, parent);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetMesh(std::move(mesh));
        renderer->SetMaterials(std::move(materials));
        return renderer;
    }
};

TEST_F(MeshBakerTest, APosedTreeBecomesOneMeshInTheGivenSpaceWithItsMaterials) {
    auto skin = std::make_shared<engine::Material>("Skin");
    auto cloth = std::make_shared<engine::Material>("Cloth");
    // A part of two sub-meshes with one slot: its second sub-mesh draws with that slot too.
    auto twoPieces =
        Mesh::Merge({{Mesh::Box(), engine::Mat4(1.0f)}, {Mesh::Box(), engine::Mat4(1.0f)}},
                    /*keepSubMeshes=*/true);
    engine::GameObject* root = world.CreateObject("Body");
    // Root, parts and target space all get different placements, and the arm is also turned under
    // the torso, so leaving out any one transform would shift the vertices.
    root->GetTransform().SetPosition({3, 0, 0});
    MeshRenderer* torso = Part("torso", &root->GetTransform(), {0, 1, 0}, Mesh::Box(), {skin});
    MeshRenderer* arm = Part("arm", &torso->GetTransform(), {0.5f, 0, 0}, twoPieces, {cloth});
    arm->GetTransform().SetLocalRotation(engine::EulerDeg({0, 0, 90}));
    // Its mesh and material are valid, so being disabled is the only reason for it to be missing
    // from the counts below.
    Part("hidden", &root->GetTransform(), {9, 9, 9}, Mesh::Box(), {skin})->SetEnabled(false);
    engine::GameObject* space = world.CreateObject("Slice");
    space->GetTransform().SetPosition({1, 2, 3});
    space->GetTransform().SetRotation(engine::EulerDeg({0, 45, 0}));

    engine::BakedMesh baked = engine::BakeMesh(*root, space->GetTransform());

    ASSERT_EQ(baked.mesh->SubMeshes().size(), 3u);
    // Cloth appears twice because the arm's single slot serves both of its sub-meshes.
    EXPECT_EQ(baked.materials,
              (std::vector<std::shared_ptr<engine::Material>>{skin, cloth, cloth}));
    const size_t boxVertices = Mesh::Box()->Vertices().size();
    // Fatal, because the cases below index into the vertices.
    ASSERT_EQ(baked.mesh->Vertices().size(), boxVertices * 3)
        << "the disabled renderer is left out";
    const auto& vertices = baked.mesh->Vertices();
    // The boxes lie one after another: torso first, then the arm's two pieces. Baked vertex 2 ×
    // boxVertices + 7 is thus number 7 of the arm's second piece, which is boxVertices + 7 in its
    // source mesh.
    struct Case {
        size_t baked;
        const MeshRenderer* from;
        size_t source;
    } cases[] = {
        {0, torso, 0}, {boxVertices + 5, arm, 5}, {boxVertices * 2 + 7, arm, boxVertices + 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baked);
        Vec3 world = space->GetTransform().TransformPoint(vertices[c.baked].position);
        Vec3 expected =
            c.from->GetTransform().TransformPoint(c.from->GetMesh()->Vertices()[c.source].position);
        EXPECT_NEAR(glm::distance(world, expected), 0.0f, 1e-4f);
    }
}

TEST_F(MeshBakerTest, ATreeWithoutRenderersGivesAnEmptyMesh) {
    engine::GameObject* root = world.CreateObject("Empty");
    // With nothing to bake the result still carries a mesh object, which is why it can be read
    // without a null check.
    engine::BakedMesh baked = engine::BakeMesh(*root, root->GetTransform());
    EXPECT_TRUE(baked.mesh->Vertices().empty());
    EXPECT_TRUE(baked.materials.empty());
}

}  // namespace
