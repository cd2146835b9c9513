#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace {

engine::LogLevel ToLevel(const std::string& name) {
    if (name == "warning")
        return engine::LogLevel::Warning;
    if (name == "error")
        return engine::LogLevel::Error;
    return engine::LogLevel::Info;
}

int Run(const app::Options& options) {
    auto dataFolder = engine::ResolveDataFolder(options.dataDir);
    engine::Log::SetMinLevel(ToLevel(options.logLevel));
    engine::Log::AddSink(std::make_shared<engine::FileSink>((dataFolder / "bowhold.log").string()));

    app::HostOptions hostOptions;
    hostOptions.seed = options.seed;
    hostOptions.version = BOWHOLD_VERSION;
    hostOptions.dataFolder = dataFolder.string();
    engine::Log::Info("<color=green>Bowhold " BOWHOLD_VERSION " started (headless), data folder " +
                      dataFolder.string() + "</color>");

    app::GameHost host(hostOptions);
    engine::Engine& engine = host.Engine();
    engine.App().targetFrameRate = 60;
    auto start = std::chrono::steady_clock::now();
    engine.Run(options.frames.value_or(-1));
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto frames = engine.GetTime().frameCount;
    engine::Log::Info(engine::Format("Ran {0} frames in {1} s", frames, seconds));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        app::Options options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(app::UsageText().c_str(), stdout);
            return 0;
        }
        if (options.version) {
            std::puts("bowhold " BOWHOLD_VERSION);
            return 0;
        }
        return Run(options);
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "bowhold: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Fatal: ") + e.what());
        return 1;
    }
}
