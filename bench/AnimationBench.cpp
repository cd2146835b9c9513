/*
 * Measures the time and heap allocations of engine frames that animate a crowd of skeletons.
 * `AddHumanoid` builds each model's bones from `kSkeleton` and loads its animator; the benchmark
 * then advances the engine frame by frame, with allocation counting switched on only around the
 * measured loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "Allocations.h"
#include "BenchEngine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/support/UnitSkeleton.h"

namespace {

using testsupport::BoneRow;

/// The unit skeleton: bone name, parent index (-1 = the model), local position.
constexpr BoneRow kSkeleton[] = {
    {"pelvis", -1, {0, 1, 0}},        {"leftHips", 0, {-0.12f, -0.05f, 0}},
    {"leftKnee", 1, {0, -0.45f, 0}},  {"rightHips", 0, {0.12f, -0.05f, 0}},
    {"rightKnee", 3, {0, -0.45f, 0}}, {"middleSpine", 0, {0, 0.25f, 0}},
    {"head", 5, {0, 0.45f, 0}},       {"leftArm", 5, {-0.22f, 0.35f, 0}},
    {"leftElbow", 7, {0, -0.3f, 0}},  {"rightArm", 5, {0.22f, 0.35f, 0}},
    {"rightElbow", 9, {0, -0.3f, 0}},
};

engine::Animator* AddHumanoid(engine::World& world, int index) {
    engine::GameObject* model = world.CreateObject("Model");
    // Places models in rows of 20, one unit apart: index 45 stands at x 5, z 2.
    model->GetTransform().SetPosition({float(index % 20), 0, float(index / 20)});
    engine::Transform* bones[std::size(kSkeleton)];
    for (size_t i = 0; i < std::size(kSkeleton); ++i) {
        const BoneRow& row = kSkeleton[i];
        // A parent is looked up among the bones already made, so each row of `kSkeleton` must come
        // after its parent's row.
        engine::Transform* parent = row.parent < 0 ? &model->GetTransform() : bones[row.parent];
        bones[i] = &world.CreateObject(row.name, parent)->GetTransform();
        bones[i]->SetLocalPosition(row.position);
    }
    auto* animator = model->AddComponent<engine::Animator>();
    // The controller is named before `Load` is called.
    animator->controller = "Animations/Humanoid/Melee.controller";
    animator->Load();
    return animator;
}

/// 200 humanoids of the melee graph, a quarter of them attacking and the rest walking with
/// cross-fades between, sampled in the engine's update at 60 frames a second.
void BM_AnimateHumanoids(benchmark::State& state) {
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    engine::Engine engine(bench::ManualOptions());
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Animator* animator = AddHumanoid(engine.GetWorld(), i);
        // For 200 models, 50 attack and 150 walk. The last argument takes seven values from 0 to
        // 6/7; model 10, for example, gets 3/7.
        animator->CrossFade(i % 4 == 0 ? "Attack" : "Walk", 0.2f, -1, float(i % 7) / 7.0f);
    }
    // One frame runs before counting starts, so work done only in the first frame stays out of the
    // figures.
    engine.Advance(1.0 / 60.0);
    long frames = 0;
    bench::ResetAllocations();
    bench::CountAllocations(true);
    for (auto _ : state) {
        engine.Advance(1.0 / 60.0);
        ++frames;
    }
    bench::CountAllocations(false);
    // An item is one model in one frame: 1000 iterations with 200 models count as 200000.
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["allocs/frame"] = double(bench::Allocations()) / double(frames);
}
BENCHMARK(BM_AnimateHumanoids)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
