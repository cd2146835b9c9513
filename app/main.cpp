/*
 * Turns the command line into one of four actions: print the help, print the version, run the save
 * tool, or start the game through `Run`. `Run` copies the options into the host's settings, opens
 * the data folder, and then either runs the host or has it write a screenshot. Errors travel as
 * exceptions up to `main`, which turns them into exit codes.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>

#include "app/DataFolder.h"
#include "app/DevelopmentWindows.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace {

// A name other than "warning" or "error" gives `Info`.
engine::LogLevel ToLevel(const std::string& name) {
    if (name == "warning")
        return engine::LogLevel::Warning;
    if (name == "error")
        return engine::LogLevel::Error;
    return engine::LogLevel::Info;
}

int Run(const app::Options& options) {
    engine::Log::SetMinLevel(ToLevel(options.logLevel));
    app::DataFolder dataFolder = app::OpenDataFolder(options.dataDir);

    app::HostOptions hostOptions;
    hostOptions.headless = options.headless;
    hostOptions.vsync = options.vsync;
    hostOptions.seed = options.seed;
    hostOptions.configUrl = options.configUrl;
    hostOptions.analyticsUrl = options.analyticsUrl;
    hostOptions.version = BOWHOLD_VERSION;
    hostOptions.dataFolder = dataFolder.path;
    hostOptions.autoplay = {options.autoplay, options.autoplayHold, options.arrowType,
                            options.autoplayPause, options.autoplayStay};
    // A screenshot takes the manual clock as well as a fast run does.
    hostOptions.manualClock = options.fast || !options.screenshot.empty();
    // A fast run is headless and never looks at a frame: building them would halve its speed.
    hostOptions.buildHeadlessFrames = !options.fast;
    if (!options.scene.empty())
        hostOptions.firstScene = options.scene;
    // `BOWHOLD_VERSION` must be a string literal, because it is joined to its neighbours at
    // compile time.
    engine::Log::Info(
        std::string("<color=green>Bowhold " BOWHOLD_VERSION " started (") +
        (options.headless ? "headless" : "window") + (options.fast ? ", fast" : "") + "), " +
        (dataFolder.path.empty() ? "no data folder" : "data folder " + dataFolder.path) +
        "</color>");

    app::GameHost host(hostOptions);
    // The three subscriptions are declared after `host` at function scope: they last through the
    // whole run and are destroyed before the host they were made on.
    engine::Subscription opening;
    if (!options.openWindow.empty())
        opening = app::OpenOverHome(host, options.openWindow);
    engine::Subscription failing;
    if (options.devFail)
        failing = app::FailBattleOnce(host);
    engine::Subscription banner;
    if (options.devBanner)
        banner = app::ShowBannerOverHome(host);
    // Without a frame count a screenshot uses 60, while a plain run passes -1.
    if (!options.screenshot.empty())
        host.WriteScreenshot(options.screenshot, options.frames.value_or(60));
    else
        host.Run(options.frames.value_or(-1));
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
        // Save commands are answered before `Run`, so they neither open the data folder nor create
        // a host.
        if (!options.saveArgs.empty())
            return app::RunSaveTool(options.saveArgs, std::cout, std::cerr);
        return Run(options);
    } catch (const app::UsageError& e) {
        // Exit code 2 marks a wrong command line and 1 any other standard exception. This handler
        // stands first because the first one that matches is taken.
        std::fprintf(stderr, "bowhold: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Fatal: ") + e.what());
        return 1;
    }
}
