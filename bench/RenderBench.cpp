#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kMeshes = 200;
constexpr int kMaterials = 10;

/// 2000 renderers on a 50 × 40 grid using 200 distinct meshes and 10 materials, a camera
/// looking at them and a shadow-casting sun.
void BuildScene(engine::World& world) {
    std::vector<std::shared_ptr<const engine::Mesh>> meshes;
    for (int i = 0; i < kMeshes; ++i) {
        engine::Mat4 tilt = glm::rotate(engine::Mat4(1.0f), 0.1f * i, engine::Vec3(0, 1, 0));
        meshes.push_back(engine::Mesh::Merge({{engine::Mesh::Box(), engine::Mat4(1.0f)},
                                              {engine::Mesh::Sphere(8 + i % 8, 6), tilt}}));
    }
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < kMaterials; ++i)
        materials.push_back(
            std::make_shared<engine::Material>("m", engine::Vec4(0.1f * i, 0.5f, 0.5f, 1)));
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* object = world.CreateObject("o");
        object->GetTransform().SetPosition(engine::Vec3(i % 50 - 25, 0, i / 50) * 1.5f);
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(meshes[i % kMeshes]);
        renderer->SetMaterial(0, materials[i % kMaterials]);
    }
    engine::GameObject* camera = world.CreateObject("camera");
    camera->AddComponent<engine::Camera>();
    camera->GetTransform().SetPosition(engine::Vec3(0, 20, -30));
    camera->GetTransform().LookAt(engine::Vec3(0, 0, 30));
    engine::GameObject* sun = world.CreateObject("sun");
    sun->AddComponent<engine::Light>();
    sun->GetTransform().LookAt(engine::Vec3(0.4f, -1.0f, 0.6f));
}

// Scene walk and batching alone: what the renderer does on the CPU before any backend call.
void BM_RenderBuildFrame(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::RenderSystem renderer(engine, engine::MakeNullBackend());
    BuildScene(engine.GetWorld());
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.BuildFrame().instances.data());
    state.counters["batches"] = static_cast<double>(renderer.LastFrame().batches.size());
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RenderBuildFrame)->Unit(benchmark::kMicrosecond);

/// An offscreen GL window, or null (the benchmark is then skipped).
std::unique_ptr<engine::Window> OpenWindow(engine::Engine& engine) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    try {
        return std::make_unique<engine::Window>(engine, engine::WindowOptions{"bench", 1280, 720});
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Building and submitting a frame to the GL backend (shadow and main passes) without waiting
// for the pixels: the CPU cost of a frame. `present` false skips the buffer swap.
void BM_RenderSubmitGl(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    auto window = OpenWindow(engine);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    const bool present = state.range(0) != 0;
    engine::RenderSurface surface = window->Surface();
    if (!present)
        surface.present = [] {};
    engine::RenderSystem renderer(engine, engine::MakeGlBackend(surface));
    BuildScene(engine.GetWorld());
    renderer.Render();
    for (auto _ : state)
        renderer.Render();
    state.counters["drawCalls"] = static_cast<double>(renderer.Stats().drawCalls);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_RenderSubmitGl)->Arg(0)->Arg(1)->ArgName("present")->Unit(benchmark::kMicrosecond);

}  // namespace
