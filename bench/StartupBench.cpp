#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <memory>

#include "app/GameHost.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/ui/UiBuilder.h"
#include "game/levelbased/windows/HomeWindow.h"
#include "tests/TempFolder.h"

namespace {

using StartupClock = std::chrono::steady_clock;

double StartupMilliseconds(StartupClock::time_point from) {
    return std::chrono::duration<double, std::milli>(StartupClock::now() - from).count();
}

/// Frames until the home window has raised `Opened`; frames run back to back on the manual
/// clock, so the start-up's timed waits (the splash, the loader's fade) cost only their frames,
/// while the work on the thread pool (reading the save and the config cache) takes real time:
/// the fewer a frame costs, the more frames pass while it runs.
int FramesToHomeWindow(app::GameHost& host) {
    bool opened = false;
    engine::Subscription openedSubscription;
    int frames = 0;
    host.RunUntil(
        [&] {
            if (!openedSubscription.IsActive()) {
                engine::Container* container = host.AppContainer();
                if (container != nullptr && container->IsBuilt()) {
                    auto builder = container->Resolve<corvane::ui::UiBuilder>();
                    if (auto* home = builder->FindWindow<game::levelbased::HomeWindow>())
                        openedSubscription = home->Opened.Subscribe([&] { opened = true; });
                }
            }
            ++frames;
            return opened;
        },
        3000);
    return frames;
}

// From nothing to the home window open, in a fresh data folder, with the shipped assets and
// configs. Arg 0: headless (the null renderer, no audio): all of it is ours. Arg 1: with a
// window, the GL renderer and audio (needs a display, e.g. under xvfb-run); the difference to
// arg 0 is the platform's start and its drawing. "host_ms" is the host's construction (systems,
// registration, the first scene requested; with arg 1 the window, GL context and audio device
// too), "frames" the frames run until the window opened.
void BM_StartToHomeWindow(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    double hostMs = 0.0;
    int frames = 0;
    for (auto _ : state) {
        testsupport::TempFolder data;
        app::HostOptions options;
        options.manualClock = true;
        options.headless = state.range(0) == 0;
        options.dataFolder = data.Path().string();
        const auto start = StartupClock::now();
        std::unique_ptr<app::GameHost> host;
        try {
            host = std::make_unique<app::GameHost>(options);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        hostMs += StartupMilliseconds(start);
        frames += FramesToHomeWindow(*host);
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["host_ms"] = hostMs / iterations;
    state.counters["frames"] = frames / iterations;
}
BENCHMARK(BM_StartToHomeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
