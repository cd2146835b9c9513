#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace enginetest {

/// Options of an engine on a manual clock with one pool thread.
inline engine::EngineOptions ManualOptions(uint32_t seed = 5489u) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.poolThreads = 1;
    options.seed = seed;
    return options;
}

/// An engine on a manual clock with the log captured; frames are 0.02 s unless told.
class ManualEngineTest : public ::testing::Test {
protected:
    void Frame(double dt = 0.02) { engine.Advance(dt); }
    void Frames(int count, double dt = 0.02) { engine.Advance(dt, count); }
    int64_t FrameCount() const { return engine.GetTime().frameCount; }

    engine::ScopedLogCapture log;
    engine::Engine engine{ManualOptions()};
    engine::World& world = engine.GetWorld();
};

/// The current frame count of the running engine, as text.
inline std::string FrameText() {
    return std::to_string(engine::Engine::Get().GetTime().frameCount);
}

/// Lines noted by test components and coroutines, read and cleared by `Take`.
struct Journal {
    std::vector<std::string> lines;
    void Note(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

/// Counts destructions, to show that a suspended coroutine frame was destroyed.
struct Guard {
    explicit Guard(int& counter) : counter(&counter) {}
    Guard(Guard&& other) noexcept : counter(std::exchange(other.counter, nullptr)) {}
    ~Guard() {
        if (counter != nullptr)
            ++*counter;
    }
    int* counter;
};

}  // namespace enginetest
