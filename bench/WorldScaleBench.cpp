#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

// Costs that must not grow with the number of scene objects (arrows, units): each benchmark runs
// with 100, 1 000 and 10 000 objects that are not UI; the figures should stay flat across them.
namespace {

/// `count` root objects shaped like an arrow: a body with a drawn child.
void FillWorld(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        auto* body = world.CreateObject("Arrow");
        world.CreateObject("Shaft", &body->GetTransform())->AddComponent<engine::MeshRenderer>();
    }
}

/// A canvas with a panel of 20 buttons.
void AddHud(engine::World& world) {
    auto* canvas = world.CreateObject("Hud");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 20; ++i) {
        auto* item = world.CreateObject("Button", &canvas->GetTransform());
        auto* rect = item->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {static_cast<float>(i * 40), 0.0f};
        rect->sizeDelta = {36.0f, 36.0f};
        item->AddComponent<engine::UiImage>();
        item->AddComponent<engine::Button>();
    }
}

// The UI's per-frame layout (what the renderer draws) plus one pointer press and release.
void BM_UiFrameInWorld(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::World& world = engine.GetWorld();
    FillWorld(world, static_cast<int>(state.range(0)));
    AddHud(world);
    engine::UiSystem ui(world);
    const engine::Vec2 screen{1080.0f, 1920.0f};
    for (auto _ : state) {
        auto nodes = ui.Collect(screen);
        benchmark::DoNotOptimize(nodes.data());
        ui.PointerDown({540.0f, 960.0f});
        ui.PointerUp({540.0f, 960.0f});
    }
}
BENCHMARK(BM_UiFrameInWorld)->Arg(100)->Arg(1000)->Arg(10000);

// Destroying the oldest root object and spawning a new one, as arrows come and go.
void BM_DestroyInWorld(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::World& world = engine.GetWorld();
    std::deque<engine::Handle<engine::GameObject>> alive;
    for (int i = 0; i < state.range(0); ++i)
        alive.emplace_back(world.CreateObject("Arrow"));
    for (auto _ : state) {
        world.Destroy(alive.front().Get());
        alive.pop_front();
        world.ProcessDestroys();
        alive.emplace_back(world.CreateObject("Arrow"));
    }
}
BENCHMARK(BM_DestroyInWorld)->Arg(100)->Arg(1000)->Arg(10000);

// `GetComponent` of the last of eight components, the worst case of a scan.
void BM_GetComponentLast(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    auto* object = engine.GetWorld().CreateObject("Unit");
    object->AddComponent<engine::RectTransform>();
    for (int i = 0; i < 6; ++i)
        object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<engine::Canvas>();
    for (auto _ : state)
        benchmark::DoNotOptimize(object->GetComponent<engine::Canvas>());
}
BENCHMARK(BM_GetComponentLast);

}  // namespace
