#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

struct EngineOptions {
    /// Null picks a `RealClock`.
    std::unique_ptr<IClock> clock;
    uint32_t seed = 5489u;
    /// Thread pool size; 0 picks from the hardware.
    unsigned poolThreads = 0;
    std::string version = "0.0.0";
    std::string persistentDataPath;
};

/// The frame loop. One engine exists at a time; `Engine::Get()` finds it. A frame runs:
///
///   1. time: frame count, delta times (the clock's step, clamped, then scaled);
///   2. posted work: due timer continuations and everything posted to the main thread;
///   3. `beforeFrame` (scene loads and unloads advance);
///   4. Start of components enabled since the last frame;
///   5. fixed steps (0.02 s of game time each, at most `maxFixedStepsPerFrame`): FixedUpdate,
///      `onFixedStep` (physics), routines waiting for the fixed step;
///   6. the next-frame queue of awaiting tasks;
///   7. Update, then routines waiting a frame, seconds or a condition;
///   8. LateUpdate;
///   9. `onRender`;
///  10. end of frame: awaiting tasks, then routines; then deferred destruction.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    /// Sends the quit notice, then destroys every object and suspended coroutine.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    /// Runs one frame at the clock's current time.
    void Step();
    /// For a `ManualClock`: advances it by `dt` and runs a frame, `frames` times.
    void Advance(double dt, int frames = 1);
    /// Runs frames on the clock until `frames` ran (or forever when negative) or quit is
    /// requested, sleeping to meet the target frame rate.
    void Run(int64_t frames);

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Random& GetRandom() { return random_; }
    World& GetWorld() { return *world_; }
    Scheduler& GetScheduler() { return *scheduler_; }
    Application& App() { return app_; }
    IClock& Clock() { return *clock_; }
    /// The clock as a `ManualClock`, or null.
    ManualClock* Manual() { return dynamic_cast<ManualClock*>(clock_.get()); }

    /// State of the layers above that belongs to this engine rather than to the process (the
    /// host's preferences, the screen size, mixer levels, the render environment): one object
    /// per type, made on first use, destroyed with the engine after the world, so a later
    /// engine starts clean. Main thread only.
    template <typename T>
    T& Local() {
        if (T* found = FindLocal<T>())
            return *found;
        return SetLocal(std::make_unique<T>());
    }
    /// Replaces this engine's `T`.
    template <typename T>
    T& SetLocal(std::unique_ptr<T> value) {
        T& ref = *value;
        locals_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(value));
        return ref;
    }
    /// This engine's `T`, or null when none was made.
    template <typename T>
    T* FindLocal() const {
        auto it = locals_.find(std::type_index(typeid(T)));
        return it != locals_.end() ? static_cast<T*>(it->second.get()) : nullptr;
    }

    /// Hooks of the layers above: `beforeFrame` at phase 3, `onFixedStep(dt)` at phase 5,
    /// `onRender` at phase 9.
    Event<> beforeFrame;
    Event<float> onFixedStep;
    Event<> onRender;

private:
    void AdvanceTime();
    void RunFixedSteps();

    std::unique_ptr<IClock> clock_;
    Time time_;
    Random random_;
    Application app_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> locals_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
};

/// The current engine's `Local<T>()`; code that runs without an engine (tools, unit tests of
/// plain values) gets one process-wide `T`.
template <typename T>
T& EngineLocal() {
    if (Engine* engine = Engine::TryGet())
        return engine->Local<T>();
    static T withoutEngine;
    return withoutEngine;
}

}  // namespace engine
