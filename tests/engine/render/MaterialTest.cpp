/*
 * Covers material parameters, the sharing of materials built from descriptions, and how a
 * renderer's material slots decide the draw batches. The slot tests render a frame with a null
 * backend and read the counts from Stats and the contents from LastFrame. A batch groups instances
 * with the same mesh part and material instance, so swapping or copying a material shows up as
 * another batch.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

using engine::Material;
using engine::MaterialDesc;
using engine::Vec3;

TEST(MaterialTest, FloatAndColourParametersWithFallbacks) {
    Material m("stone", engine::Vec4(0.5f));
    EXPECT_FALSE(m.HasFloat("_Burn"));
    // The fallback is returned only while the name is unset; after the two writes below the later
    // value, 0.5, wins.
    EXPECT_EQ(m.GetFloat("_Burn", 0.7f), 0.7f);
    m.SetFloat("_Burn", 0.25f);
    m.SetFloat("_Burn", 0.5f);
    EXPECT_TRUE(m.HasFloat("_Burn"));
    EXPECT_EQ(m.GetFloat("_Burn", 0.7f), 0.5f);
    m.SetColor("_Tint", engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_Tint", engine::Vec4(0.0f)), engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_Other", engine::Vec4(0.0f)), engine::Vec4(0.0f));
}

TEST(MaterialTest, NamedDescriptionsShareOneInstanceWhileHeld) {
    MaterialDesc desc{"shared", engine::Vec4(1, 0, 0, 1), {{"_Smoothness", 0.9f}}, {}};
    // Both pointers are held, so the second request finds the first instance still alive.
    auto a = Material::FromDesc(desc);
    auto b = Material::FromDesc(desc);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetFloat("_Smoothness"), 0.9f);
    // Both results live until the comparison ends, so differing pointers really mean two instances
    // and not one address used again.
    EXPECT_NE(Material::FromDesc(MaterialDesc{}), Material::FromDesc(MaterialDesc{}))
        << "unnamed descriptions are never shared";
}

class MaterialSlotTest : public rendertest::RenderTest {
protected:
    engine::RenderSystem renderer{engine, engine::MakeNullBackend(64, 64)};
};

TEST_F(MaterialSlotTest, SlotSwapMovesARendererToAnotherBatch) {
    auto stone = std::make_shared<Material>("stone");
    auto burning = std::make_shared<Material>("burning");
    engine::MeshRenderer* a = AddBox("a", Vec3(0.0f), nullptr, stone);
    AddBox("b", Vec3(2.0f), nullptr, stone);
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 1u) << "same mesh and material: one instanced batch";
    EXPECT_EQ(renderer.Stats().instances, 2u);

    // The mesh is unchanged; the different material alone takes the renderer out of the shared
    // batch.
    a->SetMaterial(0, burning);
    EXPECT_EQ(a->GetMaterial(0), burning.get());
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 2u);
    // Searches all batches, so the test does not depend on their order.
    bool found = false;
    for (const engine::DrawBatch& batch : renderer.LastFrame().batches)
        found = found || (batch.material == burning.get() && batch.instanceCount == 1);
    EXPECT_TRUE(found);
}

TEST_F(MaterialSlotTest, OwnMaterialCopiesOnceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("unit");
    shared->SetFloat("_Burn", 0.0f);
    engine::MeshRenderer* a = AddBox("a", Vec3(0.0f), nullptr, shared);
    engine::MeshRenderer* b = AddBox("b", Vec3(0.0f), nullptr, shared);

    // The renderer swaps its slot to a private copy, so writes through it reach neither the shared
    // material nor the other renderer.
    Material* own = a->OwnMaterial(0);
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(a->OwnMaterial(0), own) << "copied on first use only";
    own->SetFloat("_Burn", 1.0f);
    EXPECT_EQ(shared->GetFloat("_Burn"), 0.0f);
    EXPECT_EQ(b->GetMaterial(0), shared.get());
    // Asking for a slot that does not exist gives null and creates nothing to write to.
    EXPECT_EQ(a->OwnMaterial(3), nullptr);

    a->SetMaterial(0, shared);
    EXPECT_NE(a->OwnMaterial(0), shared.get()) << "a newly set slot is copied again";
    Frame();
    // The private copy and the shared material are different instances, so the two boxes no longer
    // draw together.
    EXPECT_EQ(renderer.Stats().batches, 2u);
}

TEST_F(MaterialSlotTest, SubMeshesUseTheirSlotOrTheLastOne) {
    auto merged = engine::Mesh::Merge({{engine::Mesh::Box(), engine::Mat4(1.0f)},
                                       {engine::Mesh::Box(), engine::Mat4(1.0f)},
                                       {engine::Mesh::Box(), engine::Mat4(1.0f)}},
                                      true);
    engine::MeshRenderer* r = AddBox("merged", Vec3(0.0f));
    r->SetMesh(merged);
    auto second = std::make_shared<Material>("second");
    // Setting slot 1 extends the list from one material to two, still one short of the three
    // sub-meshes.
    r->SetMaterial(1, second);
    EXPECT_EQ(r->Materials().size(), 2u);
    EXPECT_EQ(r->MaterialForSubMesh(0), r->GetMaterial(0));
    EXPECT_EQ(r->MaterialForSubMesh(1), second.get());
    // Past the last slot a sub-mesh falls back to the last material, whereas GetMaterial does not
    // fall back and returns null.
    EXPECT_EQ(r->MaterialForSubMesh(2), second.get());
    EXPECT_EQ(r->GetMaterial(5), nullptr);
    Frame();
    // Sub-meshes 1 and 2 share a material but are still drawn separately.
    EXPECT_EQ(renderer.Stats().batches, 3u) << "one batch per sub-mesh";
}

TEST_F(MaterialSlotTest, DisabledRenderersAreNotDrawnAndNoCameraClearsOnly) {
    // One box is off through its component and the other through its object; neither may be drawn.
    AddBox("a", Vec3(0.0f))->SetEnabled(false);
    AddBox("b", Vec3(0.0f))->GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(renderer.Stats().instances, 0u);
    EXPECT_FALSE(renderer.LastFrame().hasCamera);
    // With no camera in the scene, the frame still carries the renderer's own clear colour.
    EXPECT_EQ(renderer.LastFrame().clearColor, renderer.noCameraColor);
}

}  // namespace
