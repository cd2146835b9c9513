/*
 * Times the filling of six config objects from the shipped texts, creation of the objects
 * included. The fetcher, the applier and the filler are chained together once before the loop,
 * each handed to the next, so no iteration pays for fetching or for building the chain. The log is
 * captured for the whole run and read at the end to decide whether the result counts.
 */
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/corvane/configs/BackedUpConfigApplier.h"
#include "framework/corvane/configs/ConfigFetcher.h"
#include "framework/corvane/configs/ConfigTypeFiller.h"
#include "framework/corvane/configs/InterstitialConfig.h"
#include "framework/corvane/configs/ResourcesConfigs.h"
#include "framework/corvane/configs/WalletConfig.h"
#include "game/configs/BoosterConfigs.h"
#include "game/configs/CoinRewardConfig.h"
#include "game/configs/LevelBasedConfigs.h"
#include "game/configs/ShopsConfigs.h"

namespace {

using namespace corvane::configs;

// Fills one new instance of every config class from the shipped texts (parse, validate,
// assign), through the applier as the start-up does.
void BM_FillAllConfigClassesFromShippedTexts(benchmark::State& state) {
    // Stands before the set-up so that errors logged while fetching are caught as well as those
    // from the fills.
    engine::ScopedLogCapture quiet;
    engine::Resources::SetRoot(BOWHOLD_ASSETS);
    auto local = std::make_shared<ConfigFetcher>(std::make_shared<ResourcesConfigWrapper>());
    local->StartFetching();
    // The same fetcher takes both of the first two places, so both sources give the applier the
    // same texts.
    auto applier = std::make_shared<BackedUpConfigApplier>(local, local, nullptr);
    ConfigTypeFiller filler(
        std::make_unique<ConfigPropertyFillerFactory>(applier, std::make_shared<Parser>()),
        std::make_shared<PostProcessorsFactory>());
    for (auto _ : state) {
        // New objects in each iteration mean that no fill meets values left by an earlier one.
        Configurable objects[] = {
            Configurable::Of(std::make_shared<game::configs::LevelBasedConfigs>()),
            Configurable::Of(std::make_shared<game::configs::BoosterConfigs>()),
            Configurable::Of(std::make_shared<game::configs::ShopsConfigs>()),
            Configurable::Of(std::make_shared<game::configs::CoinRewardConfig>()),
            Configurable::Of(std::make_shared<WalletConfig>()),
            Configurable::Of(std::make_shared<InterstitialConfig>()),
        };
        for (const Configurable& object : objects)
            filler.Fill(&object);
        // Stops the compiler from treating the filled objects as unused and dropping work.
        benchmark::DoNotOptimize(objects);
    }
    // Checked after the loop so that searching the log is not timed.
    if (quiet.Sink().Contains(engine::LogLevel::Error, ""))
        state.SkipWithError("filling logged an error");
}
BENCHMARK(BM_FillAllConfigClassesFromShippedTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
