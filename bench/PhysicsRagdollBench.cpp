/*
 * Compares the physics layer with bare Bullet on the same collapsing ragdolls, and times trigger
 * handling and sphere queries in the layer. Both sides build from one bone table with the same
 * capsule sizes and origins: the layer as a tree of objects with local positions, the bare scene
 * from positions already summed to the model. The burst benchmark is a template that needs only a
 * default constructor and a Step from its scene, so both sides run through the same loop.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BareScene.h"
#include "engine/physics/Physics.h"
#include "tests/support/UnitSkeleton.h"

namespace {

using testsupport::BoneRow;
// The arrays below have a fixed length of 11 and are indexed by this table, so a change in the
// number of bones means changing them and the parents-first list in BuildLayerRagdolls too.
constexpr const auto& kBones = testsupport::kUnitSkeleton;
constexpr int kRagdolls = 5;
constexpr float kRadius = 0.07f;
constexpr float kHeight = 0.3f;
constexpr int kBurstSteps = 60;

/// Bone positions in the model, summed from the local ones.
std::array<engine::Vec3, 11> ModelPositions() {
    std::array<engine::Vec3, 11> out{};
    std::array<bool, 11> done{};
    // Some bones stand before their parent in the table, so one pass is not enough. An arm that
    // hangs from middleSpine (9) but has a lower index is skipped in the first pass and placed in
    // the second. As long as the parents form no cycle, each pass places at least one waiting
    // bone, so as many passes as bones are enough.
    for (size_t pass = 0; pass < kBones.size(); ++pass) {
        for (size_t i = 0; i < kBones.size(); ++i) {
            int parent = kBones[i].parent;
            if (!done[i] && (parent < 0 || done[parent])) {
                // Plain addition works because the table gives positions only; rotated bones would
                // need their parent's rotation applied first.
                out[i] = (parent < 0 ? engine::Vec3(0.0f) : out[parent]) + kBones[i].position;
                done[i] = true;
            }
        }
    }
    return out;
}

engine::Vec3 RagdollOrigin(int r) {
    // Ragdolls stand 1.5 apart along x, so the last of the five starts at x 6, half a unit above
    // the top of the floor.
    return {float(r) * 1.5f, 0.5f, 0};
}

/// Five ragdolls as the layer sees them: a bone tree, each bone a body with a capsule and a joint
/// to its parent bone, over a floor.
void BuildLayerRagdolls(engine::World& world) {
    engine::GameObject* floor = world.CreateObject("floor");
    // The floor is 1 thick, so a centre at -0.5 puts its top face at y 0.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
    // Needed because the size was set after the collider had been added.
    floor->GetComponent<engine::BoxCollider>()->Refresh();
    for (int r = 0; r < kRagdolls; ++r) {
        engine::GameObject* model = world.CreateObject("Model");
        model->GetTransform().SetPosition(RagdollOrigin(r));
        std::array<engine::GameObject*, 11> bones{};
        // Parents first: middleSpine (9) comes before the arms that hang from it.
        for (int i : {0, 1, 2, 3, 4, 9, 10, 5, 6, 7, 8}) {
            const BoneRow& bone = kBones[i];
            // A root bone hangs from the model, which carries the ragdoll's origin, so the nested
            // local positions give the same places that ModelPositions sums up for the bare scene.
            engine::Transform& parent =
                bone.parent < 0 ? model->GetTransform() : bones[bone.parent]->GetTransform();
            engine::GameObject* object = world.CreateObject(bone.name, &parent);
            object->GetTransform().SetLocalPosition(bone.position);
            auto* capsule = object->AddComponent<engine::CapsuleCollider>();
            capsule->radius = kRadius;
            capsule->height = kHeight;
            object->AddComponent<engine::Rigidbody>();
            if (bone.parent >= 0) {
                auto* joint = object->AddComponent<engine::CharacterJoint>();
                // Reads the parent's body, which an earlier turn of this loop must have made; with
                // a child listed first, the bone pointer would still be null.
                joint->connectedBody = bones[bone.parent]->GetComponent<engine::Rigidbody>();
                joint->axis = {0, 1, 0};
                // Relink with the fields set.
                joint->SetEnabled(false);
                joint->SetEnabled(true);
            }
            bones[i] = object;
        }
    }
}

/// The same bodies and joints straight on Bullet.
void BuildBareRagdolls(engine::BareScene& scene) {
    // Bullet's side takes half sizes: {50, 0.5, 50} is the same floor as the layer's {100, 1,
    // 100}. The final 0 is the mass, which makes the box static.
    scene.AddBox({0, -0.5f, 0}, {50, 0.5f, 50}, 0);
    std::array<engine::Vec3, 11> positions = ModelPositions();
    for (int r = 0; r < kRagdolls; ++r) {
        std::array<int, 11> ids{};
        for (size_t i = 0; i < kBones.size(); ++i)
            ids[i] = scene.AddCapsule(RagdollOrigin(r) + positions[i], kRadius, kHeight, 1.0f);
        // A second loop, since a joint needs the ids of both capsules and a parent may come later
        // in the table than its child. Each joint sits at the child bone's position.
        for (size_t i = 0; i < kBones.size(); ++i) {
            if (kBones[i].parent >= 0)
                scene.AddConeTwist(ids[i], ids[kBones[i].parent], RagdollOrigin(r) + positions[i],
                                   40, 45);
        }
    }
}

/// The layer's side: an engine and its world with the ragdolls built.
struct LayerScene {
    // The physics world is built on this engine, so it must be declared after it and destroyed
    // before it; the destructor spells out the second half.
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(bench::ManualOptions());
    std::unique_ptr<engine::PhysicsWorld> physics = std::make_unique<engine::PhysicsWorld>(*engine);
    LayerScene() { BuildLayerRagdolls(engine->GetWorld()); }
    ~LayerScene() { physics.reset(); }
    void Step(float dt) { physics->Step(dt); }
};

// Inherits Step from the bare scene, which is all the burst benchmark needs besides the
// constructor.
struct BareRagdolls : engine::BareScene {
    BareRagdolls() { BuildBareRagdolls(*this); }
};

/// One second of five collapsing ragdolls (55 bodies, 50 joints) from a fresh scene, building and
/// tearing down untimed.
template <typename Scene>
void BM_RagdollBurst(benchmark::State& state) {
    for (auto _ : state) {
        // A new scene for each burst makes every iteration time the same collapse; a reused one
        // would soon hold ragdolls already lying on the floor.
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        state.ResumeTiming();
        for (int i = 0; i < kBurstSteps; ++i)
            scene->Step(0.02f);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    // Counts steps rather than bursts, 60 per iteration, so the rate reads as steps per second for
    // both scenes.
    state.SetItemsProcessed(state.iterations() * kBurstSteps);
}
BENCHMARK_TEMPLATE(BM_RagdollBurst, LayerScene)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RagdollBurst, BareRagdolls)->Unit(benchmark::kMillisecond);

/// A step with N static trigger boxes in a grid and M balls drifting through them (no gravity).
void BM_TriggerNotices(benchmark::State& state) {
    const int triggers = int(state.range(0));
    const int balls = int(state.range(1));
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    // Without gravity the balls stay at y 0, the height of the zones, instead of falling out of
    // them.
    physics.SetGravity({0, 0, 0});
    engine::World& world = engine.GetWorld();
    for (int i = 0; i < triggers; ++i) {
        engine::GameObject* zone = world.CreateObject("zone");
        // Zones are 2 wide and 3 apart, which leaves gaps of 1: a ball 0.6 across fits between
        // them, so drifting balls both enter and leave.
        zone->GetTransform().SetPosition({float(i % 10) * 3, 0, float(i / 10) * 3});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        box->Refresh();
        zone->AddComponent<engine::TriggerSource>();
    }
    for (int i = 0; i < balls; ++i) {
        engine::GameObject* ball = world.CreateObject("ball");
        // Rows of 25, with 1.2 between centres and a diameter of 0.6, so no two balls start in
        // contact. Ball 30 starts at x 6, z 1.2.
        ball->GetTransform().SetPosition({float(i % 25) * 1.2f, 0, float(i / 25) * 1.2f});
        auto* body = ball->AddComponent<engine::Rigidbody>();
        ball->AddComponent<engine::SphereCollider>()->radius = 0.3f;
        ball->GetComponent<engine::SphereCollider>()->Refresh();
        // The same velocity for all keeps their spacing, so that the balls do not run into one
        // another.
        body->SetVelocity({1, 0, 0.5f});
    }
    for (auto _ : state)
        physics.Step(0.02f);
}
// The two rows without triggers give the cost of the balls alone, to compare with the rows that
// have the same number of balls and 10 or 50 triggers.
BENCHMARK(BM_TriggerNotices)
    ->Args({0, 100})
    ->Args({0, 500})
    ->Args({10, 100})
    ->Args({50, 100})
    ->Args({10, 500})
    ->Args({50, 500})
    ->Unit(benchmark::kMicrosecond);

/// A sphere query among the fallen ragdolls' bone bodies.
void BM_OverlapSphereRagdolls(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    BuildLayerRagdolls(engine.GetWorld());
    // Lets the ragdolls fall before timing; the scene then stands still while it is queried.
    for (int i = 0; i < kBurstSteps; ++i)
        physics.Step(0.02f);
    // The argument is the radius. The centre lies at x 3, where the third ragdoll started: radius
    // 1 stops short of the neighbouring origins at 1.5 and 4.5, while radius 4 takes in the whole
    // row from 0 to 6.
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.OverlapSphere({3, 0.5f, 0}, float(state.range(0))));
}
BENCHMARK(BM_OverlapSphereRagdolls)->Arg(1)->Arg(4);

}  // namespace
