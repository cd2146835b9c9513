#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class Engine;
}

namespace corvane::analytics {

struct AnalyticsCollectorOptions {
    /// http:// or https:// address that takes POSTed newline-delimited JSON.
    std::string url;
    /// A batch is sent once this many lines wait...
    size_t batchLines = 50;
    /// ...or this long after the first of them arrived (real time).
    std::chrono::milliseconds interval{10000};
    /// Lines kept while the collector cannot be reached; the oldest go first.
    size_t maxQueuedLines = 1000;
    /// Waits after a failed send: the first, doubled each time up to the last.
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{60000};
    /// One request, whole.
    std::chrono::milliseconds requestTimeout{5000};
    /// What is still queued at shutdown gets this long, in all, to go out.
    std::chrono::milliseconds quitBudget{2000};
};

/// Sends the usage record's lines to a collector as `application/x-ndjson` POSTs, in batches,
/// from a worker thread of its own: `Enqueue` never waits for the network. A collector that
/// cannot be reached is logged once per outage; its lines are kept up to a bound and sent again
/// with growing waits. Destruction sends what is left, within `quitBudget`. Never throws
/// towards the game after construction.
class AnalyticsCollector {
public:
    /// Throws `std::invalid_argument` for an address that is not http:// or https://, or a
    /// zero batch size or bound.
    explicit AnalyticsCollector(AnalyticsCollectorOptions options);
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    /// Queues one line (without its line break).
    void Enqueue(std::string line);
    /// Lines dropped so far because the queue was full.
    size_t Dropped() const;
    /// Lines the collector has accepted so far.
    size_t Sent() const;
    const std::string& Url() const { return options_.url; }

    /// The address set for `engine` by the command line; empty: no collector.
    static void SetDefaultUrl(engine::Engine& engine, std::string url);
    static std::string DefaultUrl();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    /// Posts the first batch of the queue; true when the collector took it.
    bool SendBatch(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds timeout);
    void DropOverflow();
    void DrainAtQuit(std::unique_lock<std::mutex>& lock);

    AnalyticsCollectorOptions options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    /// Lines at the front of the queue that a request in flight carries.
    size_t inFlight_ = 0;
    size_t dropped_ = 0;
    size_t droppedReported_ = 0;
    size_t sent_ = 0;
    bool stopping_ = false;
    bool failing_ = false;
    Clock::time_point firstQueued_{};
    std::thread worker_;
};

}  // namespace corvane::analytics
