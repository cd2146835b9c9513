/*
 * Checks axis-aligned boxes, first as plain arithmetic and then as the world bounds of renderers,
 * object trees and particles. A Bounds holds a centre and half-sizes, while Min and Max are the
 * corners derived from them. RenderBounds::Of unites the boxes of the renderers found under an
 * object, so the scene tests place unit boxes and compare the outer corners.
 */
#include "engine/render/Bounds.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "../ExpectNear.h"
#include "RenderFixtures.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBounds.h"

namespace {

using engine::Bounds;
using engine::Vec3;

using enginetest::ExpectNear;

TEST(BoundsTest, EncapsulateContainsAndClosestPoint) {
    Bounds b{Vec3(0.0f), Vec3(1.0f)};
    // The box starts as -1 to 1 on each axis. A point stretches only the sides it lies beyond, so
    // x grows to 3 and the minimum stays.
    b.Encapsulate(Vec3(3.0f, 0.0f, 0.0f));
    ExpectNear(b.Min(), Vec3(-1, -1, -1));
    ExpectNear(b.Max(), Vec3(3, 1, 1));
    // The added box reaches y = 5 + 0.5 = 5.5, which is why y = 5 is inside below and y = 6 is
    // not.
    b.Encapsulate(Bounds{Vec3(0, 5, 0), Vec3(0.5f)});
    ExpectNear(b.Max(), Vec3(3, 5.5f, 1));
    EXPECT_TRUE(b.Contains(Vec3(2, 5, 0)));
    EXPECT_FALSE(b.Contains(Vec3(2, 6, 0)));
    struct Case {
        Vec3 point, closest;
    } cases[] = {
        {Vec3(0, 0, 0), Vec3(0, 0, 0)},
        {Vec3(10, 0, 0), Vec3(3, 0, 0)},
        {Vec3(-5, -5, 7), Vec3(-1, -1, 1)},
    };
    // The closest point clamps each axis on its own: (-5, -5, 7) becomes (-1, -1, 1), and a point
    // already inside comes back unchanged.
    for (const Case& c : cases)
        ExpectNear(b.ClosestPoint(c.point), c.closest);
}

TEST(BoundsTest, TransformedBoxEnclosesTheRotatedCorners) {
    Bounds unit{Vec3(0.0f), Vec3(0.5f)};
    engine::Mat4 m = glm::translate(engine::Mat4(1.0f), Vec3(2, 0, 0));
    // Each glm call multiplies on the right, so a point is scaled first, then turned and finally
    // moved. Another order would skew the box or swing its centre away from (2, 0, 0).
    m = glm::rotate(m, glm::radians(45.0f), Vec3(0, 1, 0));
    m = glm::scale(m, Vec3(2, 1, 1));
    Bounds t = unit.Transformed(m);
    ExpectNear(t.center, Vec3(2, 0, 0));
    // Half-sizes 1 and 0.5 turned 45° about y: (1 + 0.5) / sqrt(2) on x and z.
    ExpectNear(t.extents, Vec3(1.5f / std::sqrt(2.0f), 0.5f, 1.5f / std::sqrt(2.0f)));
}

using RenderBoundsTest = rendertest::RenderTest;

TEST_F(RenderBoundsTest, RendererBoundsFollowTheTransform) {
    engine::MeshRenderer* box = AddBox("box", Vec3(1, 2, 3));
    // The box mesh has half-size 0.5, so a scale of (2, 4, 6) gives the extents (1, 2, 3).
    box->GetTransform().SetLocalScale(Vec3(2, 4, 6));
    Bounds b = box->WorldBounds();
    ExpectNear(b.center, Vec3(1, 2, 3));
    ExpectNear(b.extents, Vec3(1, 2, 3));
}

TEST_F(RenderBoundsTest, ObjectBoundsUniteEnabledRenderersOfActiveDescendants) {
    engine::MeshRenderer* root = AddBox("root", Vec3(0, 0, 0));
    engine::Transform* parent = &root->GetTransform();
    AddBox("right", Vec3(4, 0, 0), parent);
    // The two excluded boxes sit 50 units up and down, so counting either would show plainly in
    // the y range.
    AddBox("hidden", Vec3(0, 50, 0), parent)->GetGameObject().SetActive(false);
    AddBox("disabled", Vec3(0, -50, 0), parent)->SetEnabled(false);
    // This object has no renderer of its own, but the search must go on through it to reach the
    // box at z = -3, whose far side gives the minimum of -3.5.
    engine::GameObject* empty = world.CreateObject("grandparent of nothing", parent);
    AddBox("deep", Vec3(0, 0, -3), &empty->GetTransform());

    Bounds b = engine::RenderBounds::Of(root->GetGameObject());
    ExpectNear(b.Min(), Vec3(-0.5f, -0.5f, -3.5f));
    ExpectNear(b.Max(), Vec3(4.5f, 0.5f, 0.5f));
}

TEST_F(RenderBoundsTest, NoRendererOrInactiveObjectGivesAnEmptyBoxAtTheOrigin) {
    engine::GameObject* bare = world.CreateObject("bare");
    // Placed away from the origin to show that the empty result doesn't take the object's
    // position.
    bare->GetTransform().SetPosition(Vec3(7, 7, 7));
    EXPECT_EQ(engine::RenderBounds::Of(*bare), Bounds{});

    engine::MeshRenderer* box = AddBox("box", Vec3(5, 0, 0));
    box->GetGameObject().SetActive(false);
    EXPECT_EQ(engine::RenderBounds::Of(box->GetGameObject()), Bounds{});
}

TEST_F(RenderBoundsTest, ParticleBoundsCoverTheLiveParticles) {
    engine::GameObject* object = world.CreateObject("fx");
    auto* fx = object->AddComponent<engine::ParticleSystem>();
    // With no angle and no radius the particles leave one point along z, so the box is long on one
    // axis and only a particle thick on the others.
    fx->shapeAngle = 0.0f;
    fx->shapeRadius = 0.0f;
    fx->startSpeed = 1.0f;
    fx->startSize = fx->endSize = 0.2f;
    ExpectNear(fx->WorldBounds().extents, Vec3(0.0f));
    Frames(50);
    ASSERT_GE(fx->ParticleCount(), 8u);
    Bounds b = engine::RenderBounds::Of(*object);
    // Starting with the limits reversed lets the first particle set both.
    float lo = 1e9f, hi = -1e9f;
    for (const engine::Particle& p : fx->Particles()) {
        lo = std::min(lo, p.position.z);
        hi = std::max(hi, p.position.z);
    }
    EXPECT_GT(hi - lo, 0.7f);
    // The box reaches half a particle's size, 0.2 / 2 = 0.1, past the outermost centres. The same
    // margin alone makes up the x extent.
    EXPECT_NEAR(b.Min().z, lo - 0.1f, 1e-4f);
    EXPECT_NEAR(b.Max().z, hi + 0.1f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.1f, 1e-4f);
}

}  // namespace
