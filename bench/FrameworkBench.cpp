/*
 * Times two parts of the framework without an engine: firing a signal that starts a chain of
 * commands, and resolving an interface from a container crowded with other bindings. The commands
 * share one injected counter, which shows after the loop whether each fire ran its whole chain.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "framework/corvane/commands/BindSignalToCommand.h"

namespace {

struct Fired {};
struct Counter {
    int64_t runs = 0;
};

// The number is unused in the body; it makes each step a type of its own, so that the same code
// can be bound three times.
template <int N>
struct CountStep : corvane::commands::Command {
    Counter* counter = nullptr;
    void Inject(Counter& c) { counter = &c; }
    engine::Task<void> Execute() override {
        ++counter->runs;
        // The task is finished when it is returned. Nothing runs frames in this benchmark, so a
        // step that waited for one would leave its chain incomplete.
        return engine::CompletedTask();
    }
};

// Firing a signal bound to three commands that all finish at once: one whole run per Fire.
void BM_SignalToThreeCommandSequence(benchmark::State& state) {
    engine::Container container;
    Counter counter;
    container.Bind<engine::SignalBus>().AsSingle();
    container.Bind<Counter>().FromInstance(counter);
    auto bus = container.Resolve<engine::SignalBus>();
    bus->DeclareSignal<Fired>();
    corvane::commands::BindSignalToCommand<Fired>(container)
        .To<CountStep<1>>()
        .To<CountStep<2>>()
        .To<CountStep<3>>();
    container.Build();
    for (auto _ : state)
        bus->Fire(Fired{});
    // Three steps per fire: 1000 iterations must leave the counter at exactly 3000.
    if (counter.runs != 3 * static_cast<int64_t>(state.iterations()))
        state.SkipWithError("runs did not complete");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalToThreeCommandSequence);

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct Service : IService {
    int Value() const override { return 1; }
};

// Resolving a single-instance binding among 50 others.
void BM_ResolveSingle(benchmark::State& state) {
    engine::Container container;
    // The ids filler0 to filler49 keep 50 bindings of one type apart.
    for (int i = 0; i < 50; ++i)
        container.Bind<Counter>().WithId("filler" + std::to_string(i)).AsSingle();
    container.Bind<IService>().To<Service>().AsSingle();
    for (auto _ : state)
        benchmark::DoNotOptimize(container.Resolve<IService>());
}
BENCHMARK(BM_ResolveSingle);

}  // namespace
