#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work posted from any thread, run on the main thread when the frame loop drains it.
class Dispatcher {
public:
    void Post(std::function<void()> work);
    /// Runs everything posted before the call; work posted while draining waits for the next
    /// drain. A failing item is logged and the rest still run. Returns the number of items run.
    size_t Drain();
    size_t Pending() const;
    /// Drops pending work without running it (shutdown).
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
