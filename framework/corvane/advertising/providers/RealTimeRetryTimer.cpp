#include "framework/corvane/advertising/providers/RealTimeRetryTimer.h"

#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace corvane::advertising {

namespace {

engine::Task<void> RetryTimerWait(double seconds, std::function<void()> callback) {
    co_await engine::Delay(seconds);
    callback();
}

}  // namespace

void RealTimeRetryTimer::After(double seconds, std::function<void()> callback) {
    // Fire and forget: an error of the callback reaches the unobserved-error handler.
    engine::Task<void> wait = RetryTimerWait(seconds, std::move(callback));
    (void)wait;
}

}  // namespace corvane::advertising
