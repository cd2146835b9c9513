/*
 * Measures the cost of advancing many running tweens by one frame, once with plain floats and once
 * with object transforms. Both benchmarks create their tweens after the engine, then drive the
 * shared runner directly with a fixed step. The tweens loop without end, so every timed step
 * handles the same number of them.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace {

// One step of 5000 endless float tweens writing through a callback; reported per tween.
void BM_TweenStepValues(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count));
    // Each callback keeps a reference to its element, so the vector must not be resized from here
    // on. Without the endless loop a 1 s tween would be over after 63 steps of 0.016 s, leaving
    // nothing to measure.
    for (float& v : values)
        engine::Tweens::Value(0.0f, 1.0f, 1.0f, [&v](float x) { v = x; }).SetLoops(-1);
    engine::TweenRunner& runner = engine::Tweens::Runner();
    // One step outside the timing, so work done only on a tween's first step is not counted.
    runner.StepAll(0.016f, 0.016f);
    for (auto _ : state) {
        runner.StepAll(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStepValues)->Arg(5000);

// One step of 5000 endless out-back scale tweens, each on its own transform.
void BM_TweenStepScales(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& t = engine.GetWorld().CreateObject("box")->GetTransform();
        // At 0.016 s a step, a 0.5 s leg turns round about every 31 steps, so both directions are
        // measured.
        engine::Tweens::Scale(t, 1.2f, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenRunner& runner = engine::Tweens::Runner();
    runner.StepAll(0.016f, 0.016f);
    for (auto _ : state)
        runner.StepAll(0.016f, 0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStepScales)->Arg(5000);

}  // namespace
