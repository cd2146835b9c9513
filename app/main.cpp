#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/DataFolder.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace {

engine::LogLevel ToLevel(const std::string& name) {
    if (name == "warning")
        return engine::LogLevel::Warning;
    if (name == "error")
        return engine::LogLevel::Error;
    return engine::LogLevel::Info;
}

/// The window, renderer, input, UI and sound of a run, destroyed before the engine (in reverse
/// order, so the UI renderer goes while the GL context still exists).
struct Display {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::RenderSystem> renderer;
    std::unique_ptr<engine::InputSystem> input;
    std::unique_ptr<engine::UiSystem> ui;
    std::unique_ptr<engine::UiRenderer> uiRenderer;
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::Haptics> haptics;
};

/// Pointer input reaches the UI; with a window it comes from the window's events, the UI is
/// drawn over the scene and sound and rumble are on.
void OpenInteraction(Display& display, engine::Engine& engine) {
    display.input = std::make_unique<engine::InputSystem>(&engine);
    display.ui = std::make_unique<engine::UiSystem>(engine.GetWorld());
    display.ui->Connect(*display.input);
    if (!display.window)
        return;
    display.input->Connect(display.window->onSdlEvent);
    display.uiRenderer = std::make_unique<engine::UiRenderer>(*display.ui);
    display.uiRenderer->Connect(display.renderer->onOverlay);
    display.audio = std::make_unique<engine::AudioSystem>(&engine);
    display.haptics = engine::Haptics::WithController(&engine);
}

Display OpenDisplay(engine::Engine& engine, const app::Options& options) {
    Display display;
    if (options.headless) {
        display.renderer =
            std::make_unique<engine::RenderSystem>(engine, engine::MakeNullBackend());
        return display;
    }
    engine::WindowOptions windowOptions;
    windowOptions.vsync = options.vsync;
    display.window = std::make_unique<engine::Window>(engine, windowOptions);
    display.renderer = std::make_unique<engine::RenderSystem>(
        engine, engine::MakeGlBackend(display.window->Surface()));
    return display;
}

/// Runs the frames on the manual clock, captures the last one and writes it as a PNG.
void RunScreenshot(app::GameHost& host, engine::RenderSystem& renderer,
                   const app::Options& options) {
    int64_t frames = std::max<int64_t>(options.frames.value_or(60), 1);
    for (int64_t i = 0; i < frames; ++i) {
        if (i + 1 == frames)
            renderer.RequestCapture();
        host.Step(1.0 / 60.0);
    }
    std::optional<engine::Image> image = renderer.TakeCapture();
    if (!image)
        throw std::runtime_error("No frame was captured for the screenshot");
    image->WritePng(options.screenshot);
    engine::Log::Info("Screenshot written to " + options.screenshot);
}

int Run(const app::Options& options) {
    engine::Log::SetMinLevel(ToLevel(options.logLevel));
    app::DataFolder dataFolder = app::OpenDataFolder(options.dataDir);

    app::HostOptions hostOptions;
    hostOptions.seed = options.seed;
    hostOptions.configUrl = options.configUrl;
    hostOptions.version = BOWHOLD_VERSION;
    hostOptions.dataFolder = dataFolder.path;
    hostOptions.manualClock = !options.screenshot.empty();
    if (!options.scene.empty())
        hostOptions.firstScene = options.scene;
    engine::Log::Info(
        std::string("<color=green>Bowhold " BOWHOLD_VERSION " started (") +
        (options.headless ? "headless" : "window") + "), " +
        (dataFolder.path.empty() ? "no data folder" : "data folder " + dataFolder.path) +
        "</color>");

    app::GameHost host(hostOptions);
    engine::Engine& engine = host.Engine();
    Display display = OpenDisplay(engine, options);
    OpenInteraction(display, engine);
    if (!options.screenshot.empty()) {
        RunScreenshot(host, *display.renderer, options);
        return 0;
    }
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
            std::fputs(options.helpText.c_str(), stdout);
            return 0;
        }
        if (options.version) {
            std::puts("bowhold " BOWHOLD_VERSION);
            return 0;
        }
        if (!options.saveArgs.empty())
            return app::RunSaveTool(options.saveArgs, std::cout, std::cerr);
        return Run(options);
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "bowhold: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Fatal: ") + e.what());
        return 1;
    }
}
