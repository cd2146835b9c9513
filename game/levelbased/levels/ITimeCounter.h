#pragma once

#include <memory>

namespace game::levelbased {

/// Real seconds counted while not paused.
class ITimeCounter {
public:
    virtual ~ITimeCounter() = default;
    virtual float Time() const = 0;
    virtual bool IsPaused() const = 0;
    /// Time 0, counting.
    virtual void Init() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    /// Adds `unscaledSeconds` unless paused; called once a frame by the counter's owner.
    virtual void Advance(float unscaledSeconds) = 0;
};

class ITimeCounterController {
public:
    virtual ~ITimeCounterController() = default;
    /// Real time of the battle from `LevelStarted` to its end.
    virtual ITimeCounter& GamePlayTimeCounter() = 0;
    /// Real time since the services were created.
    virtual ITimeCounter& TotalTimeCounter() = 0;
};

class IAttemptProvider {
public:
    virtual ~IAttemptProvider() = default;
    /// The try of the current level in progress (1 for the first); 0 once a level was won.
    virtual int CurrentAttempt() const = 0;
    virtual int OverallStartedLevels() const = 0;
};

}  // namespace game::levelbased
