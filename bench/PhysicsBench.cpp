/*
 * Times the physics layer on stacked boxes: stepping a falling pile of up to 2000, and a sphere
 * query among 500. Each benchmark creates the engine, then the physics world on it, then the
 * boxes.
 */
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

/// N boxes in a loose column grid falling onto a floor, so they collide and stay awake a while.
void AddBoxes(engine::World& world, int count) {
    engine::GameObject* floor = world.CreateObject("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 200};
    // The size was set after the collider had been added; switching it off and on brings it up
    // again with that size.
    floor->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    floor->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* box = world.CreateObject("box");
        // Layers of ten by ten: box 237 starts at x 10.5, y 2.7, z 4.5.
        box->GetTransform().SetPosition(
            {float(i % 10) * 1.5f, 0.5f + float(i / 100) * 1.1f, float(i / 10 % 10) * 1.5f});
        box->AddComponent<engine::Rigidbody>();
        box->AddComponent<engine::BoxCollider>();
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    AddBoxes(engine.GetWorld(), int(state.range(0)));
    // The pile is not rebuilt between iterations, so the average mixes falling, colliding and
    // settling.
    for (auto _ : state)
        physics.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::PhysicsWorld physics(engine);
    AddBoxes(engine.GetWorld(), 500);
    // The only step; the queries after it all see the same scene.
    physics.Step(0.02f);
    for (auto _ : state)
        benchmark::DoNotOptimize(physics.OverlapSphere({5, 1, 5}, 3.0f));
}
BENCHMARK(BM_OverlapSphere);

}  // namespace
