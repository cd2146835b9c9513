/*
 * Builds small scenes of bodies and colliders, runs a counted number of physics steps and compares
 * the resulting poses, velocities and ray hits with values worked out by hand. The expected
 * numbers fit a step of 0.02 s, so 50 steps make one second. Collider and body fields are read
 * when a shape joins its body, so a test that writes one directly follows it with Refresh, a new
 * Rigidbody or SetMesh. Ray and overlap queries then show which collider occupies a place, even
 * when several share one body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/render/Mesh.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::MeshCollider;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::SphereCollider;
using engine::Vec3;
using physicstest::PhysicsTest;

/// The collider a ray straight down at (x, z) hits first, or null.
Collider* Below(engine::PhysicsWorld& physics, float x, float z) {
    // The ray covers y = 20 down to y = -20, so shapes outside that span go unseen.
    auto hit = physics.Raycast({x, 20, z}, {0, -1, 0}, 40);
    return hit ? hit->collider : nullptr;
}

TEST_F(PhysicsTest, CompoundBodyRestsOnEveryShapeAndAnswersPerCollider) {
    Floor();
    GameObject* cart = world.CreateObject("cart");
    cart->GetTransform().SetPosition({0, 3, 0});
    cart->AddComponent<Rigidbody>();
    auto* left = ChildShape<BoxCollider>(*cart, "left", {-1, 0, 0});
    auto* right = ChildShape<SphereCollider>(*cart, "right", {1, 0, 0});
    // A child with a body of its own falls through the gap between the cart's shapes.
    auto* rider = ChildShape<SphereCollider>(*cart, "rider", {0, 2, 0});
    // Set before the Rigidbody is added: the sphere then joins its own new body with this radius,
    // and no Refresh is needed. At 0.6 across it fits the gap of 1 between the cart's shapes, x =
    // -0.5 to 0.5.
    rider->radius = 0.3f;
    rider->GetGameObject().AddComponent<Rigidbody>();

    Steps(150);
    // The cart's object has no collider itself; its origin rests at 0.5 because both child shapes
    // reach 0.5 below it.
    EXPECT_NEAR(cart->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(left->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(right->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rider->GetTransform().Position().y, 0.3f, 0.02f);
    EXPECT_EQ(Below(physics, -1, 0), left);
    EXPECT_EQ(Below(physics, 1, 0), right);
    // The small probe sits at the middle of the right sphere, clear of the floor and the rider, so
    // exactly one collider must come back.
    EXPECT_EQ(physics.OverlapSphere({1, 0.5f, 0}, 0.1f), (std::vector<Collider*>{right}));

    // A disabled child shape leaves the body; the rest of it stays.
    right->SetEnabled(false);
    EXPECT_EQ(Below(physics, 1, 0)->GetGameObject().GetName(), "floor");
    EXPECT_EQ(Below(physics, -1, 0), left);
}

TEST_F(PhysicsTest, NestedBodiesEachLandWhereTheirOwnShapeRests) {
    Floor();
    // Bones of a ragdoll: each a body under the one before, falling together.
    GameObject* parent = world.CreateObject("hips");
    parent->GetTransform().SetPosition({0, 3, 0});
    parent->AddComponent<Rigidbody>();
    ChildShape<BoxCollider>(*parent, "hipsShape", {0, 0, 0});
    // Local offsets add up: the hips start at (0, 3, 0), the knee at (2, 4, 0) and the foot at (4,
    // 6, 0), far enough apart not to touch.
    GameObject* knee = &ChildShape<BoxCollider>(*parent, "knee", {2, 1, 0})->GetGameObject();
    knee->AddComponent<Rigidbody>();
    GameObject* foot = &ChildShape<BoxCollider>(*knee, "foot", {2, 2, 0})->GetGameObject();
    foot->AddComponent<Rigidbody>();
    // Falling freely, the middle bone drifts sideways: the bone under it stays behind.
    knee->GetComponent<Rigidbody>()->SetVelocity({0, 0, 3});
    // 20 steps are 0.4 s, in which the bones fall about 0.8 m and none reaches the floor yet. The
    // height differences therefore stay at their starting values, and the knee drifts 3 * 0.4 =
    // 1.2 along z.
    Steps(20);
    auto height = [](GameObject* bone) { return bone->GetTransform().Position().y; };
    EXPECT_NEAR(height(knee) - height(parent), 1.0f, 1e-3f);
    EXPECT_NEAR(height(foot) - height(knee), 2.0f, 1e-3f);
    EXPECT_NEAR(knee->GetTransform().Position().z, 1.2f, 1e-3f);
    // The foot is the knee's child in the hierarchy, yet its own body decides its pose, so the
    // knee's drift must not carry it along.
    EXPECT_NEAR(foot->GetTransform().Position().z, 0.0f, 1e-3f);
    Steps(130);
    for (GameObject* bone : {parent, knee, foot}) {
        EXPECT_NEAR(bone->GetTransform().Position().y, 0.5f, 0.02f) << bone->GetName();
        // Simulating must not detach the bones: only the hips have no parent, before and after
        // landing.
        EXPECT_EQ(bone->GetTransform().GetParent() == nullptr, bone == parent);
    }
    EXPECT_NEAR(knee->GetTransform().Position().x, 2.0f, 0.02f);
    EXPECT_NEAR(foot->GetTransform().Position().x, 4.0f, 0.02f);
    EXPECT_NEAR(foot->GetTransform().Position().z, 0.0f, 0.02f);
}

TEST_F(PhysicsTest, KinematicBodyCarriesItsChildShapes) {
    GameObject* lift = world.CreateObject("lift");
    auto* body = lift->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* deck = ChildShape<BoxCollider>(*lift, "deck", {2, 0, 0});
    Steps(1);
    EXPECT_EQ(Below(physics, 2, 0), deck);
    // Only the parent's transform is moved. The next step has to bring the body and its deck
    // along, from z = 0 to z = 5.
    lift->GetTransform().SetPosition({0, 0, 5});
    Steps(1);
    EXPECT_EQ(Below(physics, 2, 0), nullptr);
    EXPECT_EQ(Below(physics, 2, 5), deck);
}

TEST_F(PhysicsTest, ShapesTakeTheWorldScaleOfTheirObject) {
    struct Case {
        const char* name;
        Vec3 scale;
        Vec3 parentScale;
        Vec3 centre;  // where the shape's middle lands, relative to its object
        Vec3 half;    // extents from that middle along x, y, z
    };
    // The box multiplies size by scale per axis: 1 * 2 / 2 = 1 along x. The sphere takes its
    // largest scale, 0.5 * 3 = 1.5. The capsule widens by the larger of x and z, 0.5 * 2 = 1, and
    // lengthens by y. In the last case the scales multiply first, 2 * 0.5 = 1 along y, which gives
    // a half height of 0.5 and a centre at 1.
    const Case cases[] = {
        {"box", {2, 1, 3}, {1, 1, 1}, {0, 0.5f, 0}, {1, 1, 1.5f}},
        {"sphere", {1, 3, 2}, {1, 1, 1}, {0, 0, 0}, {1.5f, 1.5f, 1.5f}},
        {"capsule", {2, 3, 1}, {1, 1, 1}, {0, 0, 0}, {1, 3, 1}},
        {"box under a scaled parent", {1, 0.5f, 1}, {2, 2, 2}, {0, 1, 0}, {1, 0.5f, 1}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Objects stand 20 apart, so a ray that starts 10 from one shape's middle and runs 20 does
        // not reach a neighbour.
        Vec3 at(float(i) * 20, 0, 0);
        GameObject* parent = world.CreateObject(c.name);
        parent->GetTransform().SetPosition(at);
        parent->GetTransform().SetLocalScale(c.parentScale);
        GameObject* object = world.CreateObject("shape", &parent->GetTransform());
        object->GetTransform().SetLocalScale(c.scale);
        Collider* collider = nullptr;
        if (i == 1) {
            collider = object->AddComponent<SphereCollider>();
        } else if (i == 2) {
            collider = object->AddComponent<CapsuleCollider>();
        } else {
            auto* box = object->AddComponent<BoxCollider>();
            box->size = {1, 2, 1};
            box->center = {0, 0.5f, 0};
            if (i == 3) {
                box->size = {1, 1, 1};
                box->center = {0, 1, 0};
            }
            collider = box;
        }
        // The collider was added with default fields; this makes it take up the size and centre
        // written since.
        collider->Refresh();
        Vec3 middle = at + c.centre;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 direction(0.0f);
            direction[axis] = -1;
            // Starts 10 units out on the positive side and shoots inwards, so 10 minus the hit
            // distance is the half extent. The sphere is hit after 8.5, which gives 1.5.
            auto hit = physics.Raycast(middle - direction * 10.0f, direction, 20);
            ASSERT_TRUE(hit.has_value()) << c.name << " axis " << axis;
            EXPECT_EQ(hit->collider, collider) << c.name;
            EXPECT_NEAR(10 - hit->distance, c.half[axis], 1e-3f) << c.name << " axis " << axis;
        }
    }
}

TEST_F(PhysicsTest, SingleChildShapeOfABodyStillStopsAtAThinWall) {
    physics.SetGravity({0, 0, 0});
    auto* wall = Shape<BoxCollider>("wall", {5, 0, 0});
    // At 120 m/s the arrow covers 2.4 m per step, far more than the wall's 0.05 m thickness, so
    // checking only the positions at the end of each step could miss the wall.
    wall->size = {0.05f, 2, 2};
    wall->Refresh();
    GameObject* arrow = world.CreateObject("arrow");
    auto* body = arrow->AddComponent<Rigidbody>();
    auto* head = ChildShape<SphereCollider>(*arrow, "head", {0.3f, 0, 0});
    head->radius = 0.1f;
    head->Refresh();
    body->SetVelocity({120, 0, 0});
    Steps(20);
    EXPECT_LT(head->GetTransform().Position().x, 5.0f);
}

TEST_F(PhysicsTest, ConstraintsFreezeTheirAxesOnly) {
    physics.SetGravity({0, 0, 0});
    using C = RigidbodyConstraints;
    struct Case {
        RigidbodyConstraints constraints;
        bool moves[3];
        bool turns[3];
    };
    const Case cases[] = {
        {C::None, {true, true, true}, {true, true, true}},
        {C::FreezePositionY, {true, false, true}, {true, true, true}},
        {C::FreezePosition, {false, false, false}, {true, true, true}},
        {C::FreezeRotation, {true, true, true}, {false, false, false}},
        {C::FreezePositionX | C::FreezeRotationY, {false, true, true}, {true, false, true}},
        {C::FreezeAll, {false, false, false}, {false, false, false}},
    };
    std::vector<SphereCollider*> balls;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The balls are 10 apart and move about 0.4 m along each free axis in 10 steps, so they
        // never meet and each case stands alone.
        SphereCollider* ball = Ball("ball" + std::to_string(i), {float(i) * 10, 0, 0});
        BodyOf(ball).SetConstraints(cases[i].constraints);
        BodyOf(ball).SetVelocity({2, 2, 2});
        BodyOf(ball).SetAngularVelocity({1, 1, 1});
        balls.push_back(ball);
    }
    Steps(10);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Vec3 moved = balls[i]->GetTransform().Position() - Vec3(float(i) * 10, 0, 0);
        Vec3 spin = BodyOf(balls[i]).AngularVelocity();
        for (int axis = 0; axis < 3; ++axis) {
            // The small threshold tells a frozen axis from a moving one. Velocity was set on all
            // three axes, so a frozen axis has to discard what it was given.
            EXPECT_EQ(std::abs(moved[axis]) > 1e-4f, cases[i].moves[axis])
                << "case " << i << " axis " << axis;
            EXPECT_EQ(std::abs(spin[axis]) > 1e-4f, cases[i].turns[axis])
                << "case " << i << " axis " << axis;
        }
    }
}

TEST_F(PhysicsTest, ReleasedConstraintsLetTheBodyFall) {
    SphereCollider* ball = Ball("ball", {0, 10, 0});
    // Writing the field alone does not reach a body that already joined, hence the Refresh.
    // SetConstraints further down needs none.
    BodyOf(ball).constraints = RigidbodyConstraints::FreezeAll;
    ball->Refresh();
    Steps(20);
    EXPECT_EQ(ball->GetTransform().Position(), Vec3(0, 10, 0));
    BodyOf(ball).SetConstraints(RigidbodyConstraints::None);
    Steps(50);
    // 50 steps of 0.02 s are one second of fall, so the speed is 9.81 and the ball has dropped
    // about 5 m from y = 10.
    EXPECT_NEAR(BodyOf(ball).Velocity().y, -9.81f * 1.0f, 1e-3f);
    EXPECT_LT(ball->GetTransform().Position().y, 6.0f);
}

TEST_F(PhysicsTest, MeshCollidersServeStaticGroundAndDynamicHulls) {
    auto* ground = Shape<MeshCollider>("ground", {-20, 5, 0});
    ground->SetMesh(engine::Mesh::Primitive("Plane"));
    // The floor also extends below this ball, so coming to rest at 5.5 rather than 0.5 shows that
    // the plane at y = 5 holds it.
    SphereCollider* ball = Ball("ball", {-20, 7, 0});
    Floor();
    struct Case {
        const char* name;
        bool convex;
    };
    const Case cases[] = {{"hull", true}, {"not convex", false}};
    std::vector<MeshCollider*> crates;
    for (size_t i = 0; i < std::size(cases); ++i) {
        GameObject* crate = world.CreateObject(cases[i].name);
        // Crates 2 wide and 3 apart leave a gap of 1, so neither props up the other.
        crate->GetTransform().SetPosition({float(i) * 3, 2, 0});
        crate->GetTransform().SetLocalScale({2, 0.5f, 2});
        crate->AddComponent<Rigidbody>();
        auto* mesh = crate->AddComponent<MeshCollider>();
        mesh->convex = cases[i].convex;
        mesh->SetMesh(engine::Mesh::Primitive("Box"));
        crates.push_back(mesh);
    }
    // A moving body with a mesh not marked convex only draws a warning; the crate still collides
    // and must rest like the convex one, at half its 0.5 height.
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning,
                                    "Mesh collider on 'not convex' is not convex"));
    Steps(150);
    EXPECT_NEAR(ball->GetTransform().Position().y, 5.5f, 0.02f);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(crates[i]->GetTransform().Position().y, 0.25f, 0.02f) << cases[i].name;
    EXPECT_EQ(Below(physics, -23, 2), ground);
}

TEST_F(PhysicsTest, MeshSetAtRunTimeTakesEffectAtOnce) {
    auto* slice = Shape<MeshCollider>("slice", {0, 0, 0});
    // A mesh collider without a mesh has no shape, so the ray finds nothing.
    EXPECT_EQ(Below(physics, 0, 0), nullptr);
    slice->SetMesh(engine::Mesh::Primitive("Box"));
    auto hit = physics.Raycast({0, 10, 0}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, slice);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    // The cylinder reaches 1.0 where the box reached 0.5, so the next ray tells the new shape from
    // the old one. No step runs in between.
    slice->SetMesh(engine::Mesh::Primitive("Cylinder"));
    EXPECT_NEAR(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20)->point.y, 1.0f, 1e-3f);
    slice->SetMesh(nullptr);
    EXPECT_EQ(Below(physics, 0, 0), nullptr);
}

}  // namespace
