/*
 * Sums the seconds handed to Advance into one float and drops those that arrive while paused; it
 * reads no clock itself, so its owner decides which time is counted.
 */
#pragma once

#include "game/levelbased/levels/ITimeCounter.h"

namespace game::levelbased {

/// Real seconds counted while not paused; starts at 0, counting.
class TimeCounter : public ITimeCounter {
public:
    using Interfaces = engine::InterfaceList<ITimeCounter>;

    float Time() const override { return time_; }
    bool IsPaused() const override { return isPaused_; }
    // Lifts a pause as well, so a stopped counter runs again without a call to Resume.
    void Init() override {
        time_ = 0.0f;
        isPaused_ = false;
    }
    void Pause() override { isPaused_ = true; }
    void Resume() override { isPaused_ = false; }
    void Advance(float unscaledSeconds) override {
        if (!isPaused_)
            time_ += unscaledSeconds;
    }

private:
    float time_ = 0.0f;
    bool isPaused_ = false;
};

}  // namespace game::levelbased
