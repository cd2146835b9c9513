/*
 * Checks the geometry of the built-in primitives and of meshes merged from them. Merge copies the
 * parts' vertices and indices one after the other, applies each part's matrix, and yields either
 * one sub-mesh for everything or one for each part. The tests compare counts, index ranges and
 * bounds instead of single vertices.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderError.h"

namespace {

using engine::Mesh;
using engine::Vec3;

TEST(MeshTest, PrimitivesHaveTheirSizesAndUnitNormals) {
    struct Case {
        const char* name;
        // Half-sizes: the cylinder and capsule are 2 tall, and the plane is 10 by 10 with no
        // thickness.
        Vec3 extents;
    } cases[] = {
        {"Box", Vec3(0.5f)},
        {"Sphere", Vec3(0.5f)},
        {"Cylinder", Vec3(0.5f, 1.0f, 0.5f)},
        {"Capsule", Vec3(0.5f, 1.0f, 0.5f)},
        {"Plane", Vec3(5.0f, 0.0f, 5.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = Mesh::Primitive(c.name);
        EXPECT_EQ(mesh, Mesh::Primitive(c.name)) << "primitives are shared";
        // Indices come in threes, one triangle each, and must all point at existing vertices.
        EXPECT_EQ(mesh->Indices().size() % 3, 0u);
        for (uint32_t i : mesh->Indices())
            ASSERT_LT(i, mesh->Vertices().size());
        for (const auto& v : mesh->Vertices())
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // The length of the difference covers all three axes in one check.
        EXPECT_NEAR(glm::length(mesh->LocalBounds().extents - c.extents), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(mesh->LocalBounds().center), 0.0f, 1e-4f);
    }
    EXPECT_THROW(Mesh::Primitive("Teapot"), engine::RenderError);
}

TEST(MeshTest, MergeConcatenatesTransformedParts) {
    auto box = Mesh::Box();
    auto sphere = Mesh::Sphere(8, 4);
    // Lifting by 3 puts the top of the raised box at 3.5, while the unmoved box keeps the bottom
    // at -0.5.
    engine::Mat4 up = glm::translate(engine::Mat4(1.0f), Vec3(0, 3, 0));
    auto merged = Mesh::Merge({{box, engine::Mat4(1.0f)}, {sphere, up}, {box, up}});

    EXPECT_EQ(merged->Vertices().size(), 2 * box->Vertices().size() + sphere->Vertices().size());
    EXPECT_EQ(merged->Indices().size(), 2 * box->Indices().size() + sphere->Indices().size());
    // Without the flag, one sub-mesh spans the indices of all three parts.
    ASSERT_EQ(merged->SubMeshes().size(), 1u);
    EXPECT_EQ(merged->SubMeshes()[0].indexCount, merged->Indices().size());
    // Each part's indices must be shifted by the vertices before it without running past the end.
    for (uint32_t i : merged->Indices())
        ASSERT_LT(i, merged->Vertices().size());
    EXPECT_NEAR(merged->LocalBounds().Min().y, -0.5f, 1e-4f);
    EXPECT_NEAR(merged->LocalBounds().Max().y, 3.5f, 1e-4f);
    EXPECT_NE(merged->Id(), box->Id());
}

TEST(MeshTest, MergeCanKeepOneSubMeshPerPart) {
    auto box = Mesh::Box();
    auto cylinder = Mesh::Cylinder(6);
    auto merged = Mesh::Merge({{box, engine::Mat4(1.0f)}, {cylinder, engine::Mat4(1.0f)}}, true);
    ASSERT_EQ(merged->SubMeshes().size(), 2u);
    // The ranges follow each other without a gap: the second starts at the index count of the
    // first.
    EXPECT_EQ(merged->SubMeshes()[0].firstIndex, 0u);
    EXPECT_EQ(merged->SubMeshes()[0].indexCount, box->Indices().size());
    EXPECT_EQ(merged->SubMeshes()[1].firstIndex, box->Indices().size());
    EXPECT_EQ(merged->SubMeshes()[1].indexCount, cylinder->Indices().size());
    // The second part's indices point at its own vertices, after the first part's.
    EXPECT_GE(merged->Indices()[box->Indices().size()], box->Vertices().size());
}

}  // namespace
