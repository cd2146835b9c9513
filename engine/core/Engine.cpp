/*
 * Runs the frame loop: Step turns the clock's advance into game time, then drives the scheduler,
 * the world and the hooks in a fixed order. Run and Advance only repeat Step, the one paced by
 * sleeping, the other by moving a manual clock. The constructor registers the instance in a
 * process-wide pointer that Get and TryGet read, and the destructor clears it only after the
 * scheduler and world are gone, so their teardown can still reach the engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(EngineOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<RealClock>()),
      random_(options.seed) {
    if (gEngine != nullptr)
        throw std::logic_error("Only one Engine may exist at a time");
    app_.version = options.version;
    app_.persistentDataPath = options.persistentDataPath;
    scheduler_ = std::make_unique<Scheduler>(options.poolThreads);
    world_ = std::make_unique<World>(time_);
    // Makes the first frame's delta count from construction, not from the clock's zero.
    lastClock_ = clock_->Now();
    gEngine = this;
}

Engine::~Engine() {
    // Quit listeners run while the scheduler and the world still exist.
    app_.onQuit.Invoke();
    // Coroutines first: their frames may hold handles and subscriptions into the world.
    scheduler_.reset();
    world_.reset();
    // Members such as locals_ are destroyed after this body, so TryGet is already null in the
    // destructors of per-engine state.
    gEngine = nullptr;
}

Engine& Engine::Get() {
    if (gEngine == nullptr)
        throw std::logic_error("No Engine exists");
    return *gEngine;
}

Engine* Engine::TryGet() {
    return gEngine;
}

void Engine::AdvanceTime() {
    double now = clock_->Now();
    // A clock that goes backwards gives a zero delta, not a negative one.
    double unscaled = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    // Game time sums in double: a sum of float 0.02 s deltas falls short of 0.1 after five
    // frames, and a 0.1 s wait would end a frame late.
    double game = std::min(unscaled, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
    time_.frameCount += 1;
    // The unscaled values keep the whole gap: after a 2 s hitch with a maximum of 0.1 and a scale
    // of 0.5, unscaledDeltaTime is 2 and deltaTime 0.05.
    time_.unscaledDeltaTime = static_cast<float>(unscaled);
    time_.unscaledTime = now;
    time_.deltaTime = static_cast<float>(game);
    time_.time += game;
    scheduler_->SetFrame(time_.frameCount, time_.unscaledTime);
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    fixedAccumulator_ += time_.deltaTime;
    // Inside a step, deltaTime and time read as the step's; the frame's come back after.
    struct Restore {
        Time& t;
        float deltaTime;
        double time;
        ~Restore() {
            t.deltaTime = deltaTime;
            t.time = time;
            t.inFixedTimeStep = false;
        }
    } restore{time_, time_.deltaTime, time_.time};
    int steps = 0;
    // The 1e-9 slack lets a remainder that rounding left just short of a step count as one. With a
    // step of 0.02, a 0.05 s frame runs two steps and carries about 0.01.
    while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.deltaTime = time_.fixedDeltaTime;
        time_.time = time_.fixedTime;
        time_.inFixedTimeStep = true;
        world_->RunFixedUpdate();
        onFixedStep.Invoke(time_.fixedDeltaTime);
        ++steps;
    }
    // At the cap, backlog beyond one step is dropped, so one long frame does not burden the
    // following ones. With a step of 0.02 and a cap of 5, 0.3 s runs five steps and keeps 0.02 of
    // the remaining 0.2.
    if (steps == time_.maxFixedStepsPerFrame)
        fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void Engine::Step() {
    AdvanceTime();
    scheduler_->RunPosted();
    beforeFrame.Invoke();
    world_->RunStarts();
    RunFixedSteps();
    scheduler_->RunNextFrameQueue();
    world_->RunUpdate();
    world_->RunLateUpdate();
    onRender.Invoke();
    scheduler_->RunEndOfFrame();
    world_->RunEndOfFrameRoutines();
    world_->ProcessDestroys();
}

void Engine::Advance(double dt, int frames) {
    ManualClock* manual = Manual();
    if (manual == nullptr)
        throw std::logic_error("Advance needs a ManualClock");
    for (int i = 0; i < frames; ++i) {
        manual->Advance(dt);
        Step();
    }
}

void Engine::Run(int64_t frames) {
    // The quit flag is read between frames, so a frame that requests quitting still completes.
    for (int64_t i = 0; (frames < 0 || i < frames) && !app_.quitRequested; ++i) {
        double start = clock_->Now();
        Step();
        if (app_.targetFrameRate > 0 && Manual() == nullptr) {
            // At a target of 60, a frame that took 5 ms sleeps about 11.7 ms; an overrun is not
            // made up later.
            double budget = 1.0 / app_.targetFrameRate - (clock_->Now() - start);
            if (budget > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(budget));
        }
    }
}

}  // namespace engine
