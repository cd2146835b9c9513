#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Source of unscaled real time in seconds, monotonic.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

/// The wall clock (steady), zero at construction.
class RealClock : public IClock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

/// A clock moved only by `Advance`, for repeatable tests.
class ManualClock : public IClock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

/// Frame timing. Game time is scaled by `timeScale`; real (unscaled) time is not.
struct Time {
    /// Game time at the start of this frame, seconds; inside a fixed step, `fixedTime`.
    double time = 0.0;
    /// Scaled seconds since the previous frame (clamped to `maximumDeltaTime` first); inside a
    /// fixed step, `fixedDeltaTime`.
    float deltaTime = 0.0f;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    /// Length of a physics step, seconds. Default 0.02.
    float fixedDeltaTime = 0.02f;
    /// Game time of the current fixed step.
    double fixedTime = 0.0;
    /// Default 1; 0 pauses game time.
    float timeScale = 1.0f;
    /// Longest frame counted for game time, seconds. Default 1/3.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Fixed steps run at most per frame; the rest of a long frame is dropped. Default 8.
    int maxFixedStepsPerFrame = 8;
    /// Frames started so far; the first frame is 1.
    int64_t frameCount = 0;
    /// True inside fixed update.
    bool inFixedTimeStep = false;
};

}  // namespace engine
