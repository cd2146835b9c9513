/*
 * Measures collecting the laid-out nodes of a canvas at a fixed 1920 × 1080 size. The hierarchy is
 * built once and left unchanged, so each iteration repeats the same walk over the same elements.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

// Layout of a canvas of 500 images in 50 panels of 10 (what the renderer and a click compute
// once per frame); reported per element.
void BM_UiCollect(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    engine::World& world = engine.GetWorld();
    auto* root = world.CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    // Ten elements make a panel, the panel itself included: 500 gives 50 panels. An argument that
    // is not a multiple of ten is rounded down.
    const int panels = static_cast<int>(state.range(0)) / 10;
    for (int p = 0; p < panels; ++p) {
        auto* panel = world.CreateObject("Panel", &root->GetTransform());
        auto* rt = panel->AddComponent<engine::RectTransform>();
        // The remainders spread the panels without leaving the range: panel 24 lands at x = 168
        // and y = 312 % 300 = 12.
        rt->anchoredPosition = {static_cast<float>(p * 7 % 400), static_cast<float>(p * 13 % 300)};
        panel->AddComponent<engine::UiImage>();
        for (int i = 0; i < 9; ++i) {
            auto* child = world.CreateObject("Item", &panel->GetTransform());
            child->AddComponent<engine::RectTransform>()->anchorMax = {0.1f * i, 1.0f};
            child->AddComponent<engine::UiImage>();
        }
    }
    engine::UiSystem ui(world);
    for (auto _ : state) {
        auto nodes = ui.Collect({1920.0f, 1080.0f});
        benchmark::DoNotOptimize(nodes.data());
    }
    // Counts from `panels`, not from the argument, so only elements really built are reported; the
    // canvas root is left out.
    state.SetItemsProcessed(state.iterations() * panels * 10);
}
BENCHMARK(BM_UiCollect)->Arg(500);

}  // namespace
