#pragma once

#include "framework/corvane/advertising/providers/IRetryTimer.h"

namespace corvane::advertising {

/// Runs each callback on the main thread after its delay of real time, whatever the game's
/// time scale; needs the engine's scheduler.
class RealTimeRetryTimer final : public IRetryTimer {
public:
    void After(double seconds, std::function<void()> callback) override;
};

}  // namespace corvane::advertising
