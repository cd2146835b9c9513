#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "app/AutoplayWiring.h"
#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/resources/SceneManager.h"

namespace engine {
class AudioSystem;
class Container;
class InputSystem;
class PhysicsWorld;
class RenderSystem;
class UiRenderer;
class UiSystem;
class Window;
}  // namespace engine

namespace game::bowhold::autoplay {
class Autoplay;
}

namespace app {

struct HostOptions {
    /// Manual clock (tests, screenshots) or the real one (the game).
    bool manualClock = false;
    /// No window: the null renderer, no sound, no rumble; input only from `Input()`'s
    /// injection. Default true; the game opens a window unless asked not to.
    bool headless = true;
    /// With a window: wait for the display's refresh. Default off.
    bool vsync = false;
    /// Headless: still build every frame for the null renderer, as a window would draw it, so
    /// the rendering path runs too. Default true; runs that only play (the fast bot) skip it.
    bool buildHeadlessFrames = true;
    uint32_t seed = 5489u;
    std::string dataFolder;
    std::string version = "0.0.0";
    /// Remote configuration service address; empty uses the settings asset (or none).
    std::string configUrl;
    /// Collector for the usage record's events; empty: none.
    std::string analyticsUrl;
    /// The scene opened first.
    std::string firstScene = "Splash";
    /// A bot that plays, joining once the application's services exist.
    AutoplaySetup autoplay;
};

/// The whole program around one engine, and the one place its systems are put together: the
/// engine, then the window (or none) and the renderer on it, physics, input, the UI and its
/// renderer, sound and rumble; then it registers the program, opens the first scene and lets the
/// real start-up path run frame by frame. Systems go in reverse order, before the engine.
class GameHost {
public:
    /// Throws `engine::WindowError` when a window was asked for and cannot be opened.
    explicit GameHost(HostOptions options);
    ~GameHost();

    engine::Engine& Engine() { return *engine_; }
    engine::SceneManager& Scenes() { return *scenes_; }
    /// Pointer and keyboard; headless, feed it with its `Inject...` methods.
    engine::InputSystem& Input() { return *systems_.input; }
    engine::UiSystem& Ui() { return *systems_.ui; }
    /// Null in a headless run that builds no frames.
    engine::RenderSystem* Renderer() { return systems_.renderer.get(); }
    engine::PhysicsWorld& Physics() { return *systems_.physics; }
    /// The application container once the loader scene's context ran, else null.
    engine::Container* AppContainer() const;
    bool GameSceneLoaded() const { return gameSceneLoaded_; }

    /// Manual clock only: runs frames of `dt` until `done()`; true when done. Work on the thread
    /// pool (save packing, disk writes) takes real time while frames run back to back, so after
    /// `maxFrames` frames go on with short sleeps for up to 30 s of real time.
    template <typename F>
    bool RunUntil(F done, int maxFrames, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            Step(dt);
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(dt);
        }
        return done();
    }
    /// Manual clock only: one frame of `dt` seconds.
    void Step(double dt);
    /// Runs `frames` frames (until quit when negative) and logs the frames and game time: on
    /// the real clock at 60 per second, on the manual clock 1/60 s each, back to back.
    void Run(int64_t frames);
    /// Manual clock only: runs `frames` frames of 1/60 s (at least one), captures the last and
    /// writes it to `file` as a PNG. Throws when nothing was captured.
    void WriteScreenshot(const std::string& file, int64_t frames);

private:
    /// Built in this order, destroyed in reverse (the UI renderer while the GL context lives).
    /// They go before the engine's world; that is safe because no component or resource holds
    /// a GL object: the render backend and the UI renderer own them all, keyed by weak
    /// pointers to meshes and bitmaps.
    struct Systems {
        std::unique_ptr<engine::Window> window;
        std::unique_ptr<engine::RenderSystem> renderer;
        /// Stepped by the engine's fixed step; gone after the input, before the scenes (the
        /// colliders left in them then find no world and leave nothing behind).
        std::unique_ptr<engine::PhysicsWorld> physics;
        std::unique_ptr<engine::InputSystem> input;
        std::unique_ptr<engine::UiSystem> ui;
        std::unique_ptr<engine::UiRenderer> uiRenderer;
        std::unique_ptr<engine::AudioSystem> audio;
    };

    void OpenEngine(const HostOptions& options);
    void OpenDisplay(const HostOptions& options);
    void OpenInteraction();
    void Observe();
    /// Creates the bot once the application's services are built, then steps it.
    void StepAutoplay();
    void RunManual(int64_t frames);

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::SceneManager> scenes_;
    Systems systems_;
    engine::Subscription observer_;
    engine::Subscription gameSceneLoadedLog_;
    bool gameSceneLoaded_ = false;
    AutoplaySetup autoplaySetup_;
    std::unique_ptr<game::bowhold::autoplay::Autoplay> autoplay_;
};

}  // namespace app
