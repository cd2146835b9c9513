/*
 * Checks what the renderer decides to draw, without a graphics device: the null backend stands in
 * and the tests read the statistics and the prepared frame. The first tests cover the parts
 * beneath it, the frustum test for boxes and the global lists of enabled components. The later
 * ones place boxes before a camera, run frames and look at culling, shadow casting, batching and
 * mesh lifetime.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixtures.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"

namespace {

using engine::Vec3;

TEST(FrustumTest, BoxesInsideAcrossAndOutsideThePlanes) {
    // The camera sits at the origin and looks along +z with a 60° field of view, so at z = 10 the
    // view reaches 5.77 to either side. A box at x = 6.2 with half size 0.5 begins at 5.7 and
    // still touches it.
    engine::Mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    engine::Mat4 view = glm::lookAtLH(Vec3(0.0f), Vec3(0, 0, 1), Vec3(0, 1, 0));
    engine::Frustum f = engine::Frustum::FromViewProjection(proj * view);
    struct Case {
        Vec3 centre;
        float half;
        bool inside;
    } cases[] = {
        {{0, 0, 10}, 0.5f, true},     // ahead
        {{0, 0, -10}, 0.5f, false},   // behind
        {{0, 0, 0}, 0.5f, true},      // around the eye, across the near plane
        {{30, 0, 10}, 0.5f, false},   // far right of the view
        {{6.2f, 0, 10}, 0.5f, true},  // across the right plane (tan 30° × 10 = 5.77)
        {{0, 0, 150}, 10.0f, false},  // beyond the far plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.Intersects(engine::Bounds{c.centre, Vec3(c.half)}), c.inside)
            << c.centre.x << ", " << c.centre.z;
    }
}

// The lists are global and outlive an engine, so components must leave them even when the whole
// engine is destroyed without first removing the objects. A pointer left behind would be used by
// the next world.
TEST(RenderListsTest, AWorldEndingWholeLeavesNoComponentListed) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> add;
        std::function<size_t()> listed;
    };
    // Particle systems are looked up in the renderer list, where they count as renderers. The
    // camera has no list here, so having a main camera counts as one.
    const Case cases[] = {
        {"Light", [](engine::GameObject& o) { o.AddComponent<engine::Light>(); },
         [] { return engine::Light::Enabled().size(); }},
        {"MeshRenderer", [](engine::GameObject& o) { o.AddComponent<engine::MeshRenderer>(); },
         [] { return engine::Renderer::Enabled().size(); }},
        {"ParticleSystem", [](engine::GameObject& o) { o.AddComponent<engine::ParticleSystem>(); },
         [] { return engine::Renderer::Enabled().size(); }},
        {"Camera", [](engine::GameObject& o) { o.AddComponent<engine::Camera>(); },
         [] { return static_cast<size_t>(engine::Camera::Main() != nullptr); }},
    };
    engine::ScopedLogCapture log;
    for (const Case& c : cases) {
        auto owner = std::make_unique<engine::Engine>(enginetest::ManualOptions());
        c.add(*owner->GetWorld().CreateObject(c.name));
        // Proves that the component was listed at first, without which the zero below would mean
        // nothing. A count of exactly one also needs the earlier cases to have left nothing
        // behind.
        ASSERT_EQ(c.listed(), 1u) << c.name;
        owner.reset();
        EXPECT_EQ(c.listed(), 0u) << c.name << " is still listed after its world ended";
    }
}

// The renderer is a member, so it is built before the constructor body adds the camera. That
// camera keeps its default pose, which sees boxes at positive z. The shared material lets the
// boxes fall into one batch.
class RenderSystemTest : public rendertest::RenderTest {
protected:
    RenderSystemTest() { world.CreateObject("camera")->AddComponent<engine::Camera>(); }
    engine::RenderSystem renderer{engine, engine::MakeNullBackend(64, 64)};
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("m");
};

TEST_F(RenderSystemTest, RenderersOutOfViewAreCulledButStillCastShadows) {
    AddBox("ahead", Vec3(0, 0, 10), nullptr, material);
    AddBox("behind caster", Vec3(0, 0, -10), nullptr, material);
    AddBox("behind", Vec3(0, 0, -12), nullptr, material)->castShadows = false;
    AddBox("ahead, no shadow", Vec3(1, 0, 10), nullptr, material)->castShadows = false;
    Frame();
    ASSERT_TRUE(renderer.LastFrame().hasCamera);
    // The two boxes behind the camera are culled from the main pass, whether or not they cast
    // shadows.
    EXPECT_EQ(renderer.Stats().culled, 2u);
    ASSERT_EQ(renderer.LastFrame().batches.size(), 1u);
    const engine::DrawBatch& batch = renderer.LastFrame().batches[0];
    EXPECT_EQ(batch.instanceCount, 2u);
    EXPECT_EQ(batch.shadowCount, 2u);
    const auto& instances = renderer.LastFrame().instances;
    // Two drawn and two casting instances need just three entries, because the two ranges overlap
    // in the box that is both visible and a caster. The box that is neither drawn nor a caster has
    // no entry.
    ASSERT_EQ(instances.size(), 3u);
    // Column 3 of a glm matrix holds the translation, so this reads an instance's z position. The
    // checks below add two positions, which keeps them independent of the order within a range.
    auto z = [&](uint32_t i) { return instances[i][3].z; };
    // Main pass: the two ahead; shadow pass: the caster ahead and the one behind.
    EXPECT_EQ(z(batch.firstInstance) + z(batch.firstInstance + 1), 20.0f);
    // The casters are at 10 and -10, so their sum is 0, and for the same reason the bounds around
    // them are centred on the origin.
    EXPECT_EQ(z(batch.shadowFirst) + z(batch.shadowFirst + 1), 0.0f);
    EXPECT_EQ(renderer.LastFrame().casterBounds.center, Vec3(0.0f));
}

TEST_F(RenderSystemTest, BatchesOfGoneMeshesAreDropped) {
    engine::MeshRenderer* box = AddBox("box", Vec3(0, 0, 10), nullptr, material);
    box->SetMesh(engine::Mesh::Sphere(6, 4));
    // Watches the mesh without keeping it alive, so it expires once the box and the renderer have
    // both let go.
    std::weak_ptr<const engine::Mesh> mesh = box->GetMesh();
    Frame();
    EXPECT_EQ(renderer.Stats().batches, 1u);
    world.Destroy(&box->GetGameObject());
    // The renderer may need a few frames to notice that the batch has no users left.
    Frames(3);
    EXPECT_EQ(renderer.Stats().batches, 0u);
    EXPECT_TRUE(mesh.expired()) << "the renderer keeps no mesh alive after its last user";
}

}  // namespace
