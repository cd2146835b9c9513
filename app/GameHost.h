#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/resources/SceneManager.h"

namespace engine {
class Container;
}

namespace app {

struct HostOptions {
    /// Manual clock (tests) or the real one (the game).
    bool manualClock = false;
    uint32_t seed = 5489u;
    std::string dataFolder;
    std::string version = "0.0.0";
    /// Remote configuration service address; empty uses the settings asset (or none).
    std::string configUrl;
    /// The scene opened first.
    std::string firstScene = "Splash";
};

/// The whole program around one engine: registers the program, opens the "Splash" scene and
/// lets the real start-up path run frame by frame.
class GameHost {
public:
    explicit GameHost(HostOptions options);
    ~GameHost();

    engine::Engine& Engine() { return *engine_; }
    engine::SceneManager& Scenes() { return *scenes_; }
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
    void Step(double dt);

private:
    void Observe();

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::SceneManager> scenes_;
    engine::Subscription observer_;
    engine::Subscription gameSceneLoadedLog_;
    bool gameSceneLoaded_ = false;
};

}  // namespace app
