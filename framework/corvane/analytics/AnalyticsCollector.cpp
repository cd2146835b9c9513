/*
 * Moves event lines from the game to an HTTP collector through a queue guarded by one mutex.
 * `Enqueue` appends under the lock, and the worker in `Run` decides when a batch is due and hands
 * it to `SendBatch`, which gives up the lock during the request. Lines leave the front of the
 * queue only once accepted, so a failed batch is sent again. The destructor stops the loop and
 * joins the worker after a last, time-limited drain.
 */
#include "framework/corvane/analytics/AnalyticsCollector.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/corvane/configs/HttpTransfer.h"

namespace corvane::analytics {
namespace {

struct AnalyticsCollectorUrl {
    std::string url;
};

bool AnalyticsCollectorUsableUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

AnalyticsCollector::AnalyticsCollector(AnalyticsCollectorOptions options)
    : options_(std::move(options)) {
    if (!AnalyticsCollectorUsableUrl(options_.url))
        throw std::invalid_argument(
            "Analytics collector address must start with http:// or "
            "https://: '" +
            options_.url + "'");
    if (options_.batchLines == 0 || options_.maxQueuedLines == 0)
        throw std::invalid_argument(
            "Analytics collector batch size and queue bound must be above "
            "zero");
    // Started last, after the checks: a constructor that throws earlier leaves no running thread
    // behind, and `Run` sees finished options.
    worker_ = std::thread([this] { Run(); });
}

AnalyticsCollector::~AnalyticsCollector() {
    {
        // Set under the mutex, so the change cannot fall between the worker's test of `stopping_`
        // and its wait, where the notification would be lost.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AnalyticsCollector::Enqueue(std::string line) {
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty())
            firstQueued_ = Clock::now();
        queue_.push_back(std::move(line));
        DropOverflow();
        if (queue_.size() - inFlight_ < options_.batchLines)
            return;
    }
    wake_.notify_all();
}

size_t AnalyticsCollector::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

size_t AnalyticsCollector::Sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

// Removes the oldest line that is not in flight; the caller holds the mutex. With a bound of 1000
// and 50 lines in flight, the 1001st line pushes out the one at index 50.
void AnalyticsCollector::DropOverflow() {
    // Lines in flight stay: they may already be on the collector's side.
    while (queue_.size() > options_.maxQueuedLines && queue_.size() > inFlight_) {
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
        ++dropped_;
    }
}

// Holds the lock except while waiting or sending. After each wait the due time is worked out
// afresh, so early or spurious wake-ups do no harm.
void AnalyticsCollector::Run() {
    std::unique_lock lock(mutex_);
    std::chrono::milliseconds retry = options_.firstRetry;
    Clock::time_point retryAt{};
    while (!stopping_) {
        const bool full = queue_.size() >= options_.batchLines;
        Clock::time_point due = queue_.empty()
                                    ? Clock::time_point::max()
                                    : (full ? Clock::now() : firstQueued_ + options_.interval);
        // During an outage even a full batch waits for the retry time.
        if (failing_)
            due = std::max(due, retryAt);
        if (Clock::now() < due) {
            if (due == Clock::time_point::max())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, due);
            continue;
        }
        if (SendBatch(lock, options_.requestTimeout)) {
            retry = options_.firstRetry;
        } else {
            // The wait is used before it is doubled. With the defaults, failures in a row wait 1,
            // 2, 4, 8, 16, 32 and then 60 seconds; a success starts over at 1.
            retryAt = Clock::now() + retry;
            retry = std::min(retry * 2, options_.longestRetry);
        }
    }
    DrainAtQuit(lock);
}

void AnalyticsCollector::DrainAtQuit(std::unique_lock<std::mutex>& lock) {
    // The budget counts from here, after any request that was under way when stopping began. Each
    // batch gets only the time still left, and the first failure ends the drain, with no retry
    // waits.
    const Clock::time_point end = Clock::now() + options_.quitBudget;
    while (!queue_.empty()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0 || !SendBatch(lock, left))
            break;
    }
    if (!queue_.empty())
        engine::Log::Warning(engine::Format(
            "Analytics collector at {0} did not take the last {1} events before the game closed; "
            "they are lost",
            options_.url, queue_.size()));
}

bool AnalyticsCollector::SendBatch(std::unique_lock<std::mutex>& lock,
                                   std::chrono::milliseconds timeout) {
    // Marks the front lines before the lock is released, so `DropOverflow` leaves them alone and
    // the erase below removes exactly what was posted. 120 waiting lines with a batch size of 50
    // go out as 50, 50 and 20.
    inFlight_ = std::min(queue_.size(), options_.batchLines);
    configs::HttpRequest request;
    request.url = options_.url;
    request.contentType = "application/x-ndjson";
    for (size_t i = 0; i < inFlight_; ++i)
        request.body += queue_[i] + "\n";
    request.timeoutMs = std::max<long>(1, static_cast<long>(timeout.count()));
    request.connectTimeoutMs = request.timeoutMs;
    request.maxAnswerBytes = 64u << 10;

    lock.unlock();
    configs::HttpAnswer answer = configs::PerformHttp(request);
    lock.lock();

    const bool taken = answer.Completed() && answer.status >= 200 && answer.status < 300;
    if (taken) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
        sent_ += inFlight_;
        // Arrival times of single lines are not kept, so the interval of the remaining lines
        // starts again now.
        if (!queue_.empty())
            firstQueued_ = Clock::now();
        if (failing_)
            engine::Log::Info("Analytics collector at " + options_.url + " takes events again");
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        std::string reason = answer.Completed() ? engine::Format("it answered {0}", answer.status)
                                                : answer.transferError;
        engine::Log::Warning(engine::Format(
            "Analytics collector at {0} cannot take events ({1}); they are kept (up to {2}) and "
            "sent again later. Check that the collector is running and that --analytics-url "
            "names it.",
            options_.url, reason, options_.maxQueuedLines));
    }
    inFlight_ = 0;
    DropOverflow();
    if (dropped_ > droppedReported_) {
        // Reported from the worker after a send, not per lost line; the number is the running
        // total.
        engine::Log::Warning(engine::Format(
            "Analytics collector queue was full: {0} oldest events dropped so far", dropped_));
        droppedReported_ = dropped_;
    }
    return taken;
}

// Stored with the engine under a type private to this source file, so other code has to go through
// these two functions.
void AnalyticsCollector::SetDefaultUrl(engine::Engine& engine, std::string url) {
    engine.Local<AnalyticsCollectorUrl>().url = std::move(url);
}

std::string AnalyticsCollector::DefaultUrl() {
    engine::Engine* engine = engine::Engine::TryGet();
    const AnalyticsCollectorUrl* set =
        engine ? engine->FindLocal<AnalyticsCollectorUrl>() : nullptr;
    return set != nullptr ? set->url : std::string();
}

}  // namespace corvane::analytics
