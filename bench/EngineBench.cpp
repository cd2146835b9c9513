/*
 * Measures what the engine itself costs per frame, with payloads so small that calling them is
 * most of the work. One benchmark runs the world's update pass alone, one advances whole frames,
 * and one drives the scheduler's next-frame queue by hand. All three use the manual clock, so
 * frames pass only when the code asks for them.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void Update() override { angle += 0.5f; }
};

// One frame's Update pass over 10 000 components; reported per component.
void BM_ComponentUpdate(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine.GetWorld().CreateObject("spinner")->AddComponent<Spinner>();
    // A whole frame first, so that what the engine does once for new components stays out of the
    // timed passes.
    engine.Advance(0.016);
    for (auto _ : state)
        engine.GetWorld().RunUpdate();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ComponentUpdate)->Arg(10000);

// A full frame with 10 000 updating components (all phases, including empty ones).
void BM_FrameWithComponents(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        engine.GetWorld().CreateObject("spinner")->AddComponent<Spinner>();
    for (auto _ : state)
        engine.Advance(0.016);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000);

// The loop has no exit, and the counter is held by reference across each wait, so it must live as
// long as the coroutine can be resumed.
engine::Task<void> WaitFrames(int64_t& resumes) {
    while (true) {
        co_await engine::NextFrame{};
        ++resumes;
    }
}

// Resuming coroutines through the next-frame queue; reported per resume.
void BM_NextFrameResume(benchmark::State& state) {
    engine::Engine engine(bench::ManualOptions());
    const int count = static_cast<int>(state.range(0));
    int64_t resumes = 0;
    for (int i = 0; i < count; ++i)
        (void)WaitFrames(resumes);
    engine.Advance(0.016);
    for (auto _ : state) {
        // Moves the frame number on by one and runs only this queue, which keeps the other phases
        // of a frame out of the timing.
        engine.GetScheduler().SetFrame(engine.GetScheduler().Frame() + 1, 0.0);
        engine.GetScheduler().RunNextFrameQueue();
    }
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_NextFrameResume)->Arg(1)->Arg(1000);

}  // namespace
