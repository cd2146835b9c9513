#pragma once

#include <functional>

namespace corvane::advertising {

/// Runs a callback on the main thread after a delay of unscaled real time.
class IRetryTimer {
public:
    virtual ~IRetryTimer() = default;
    virtual void After(double seconds, std::function<void()> callback) = 0;
};

}  // namespace corvane::advertising
