/*
 * Completes tasks, reports errors nobody looked at and tracks live coroutine frames. A finished
 * coroutine or a completion source calls `Finish`, which resumes waiters and then runs callbacks.
 * Separately, each promise links its frame into a locked global list, which shutdown walks to
 * destroy what is left.
 */
#include "engine/async/Task.h"

#include <mutex>

#include "engine/log/Log.h"

namespace engine {
namespace {

UnobservedErrorHandler& Handler() {
    static UnobservedErrorHandler handler;
    return handler;
}

// The frame list is locked: a delay awaited off the main thread finishes its coroutine on the
// timer thread.
std::mutex& FramesMutex() {
    static std::mutex mutex;
    return mutex;
}

detail::FrameLink*& Head() {
    static detail::FrameLink* head = nullptr;
    return head;
}

}  // namespace

std::string DescribeError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
    Handler() = std::move(handler);
}

void ReportUnobservedError(std::exception_ptr error) {
    if (Handler()) {
        Handler()(error);
    } else {
        Log::Error("Unobserved task exception: " + DescribeError(error));
    }
}

namespace detail {

// Runs when the last reference drops, so the report may come long after the failure. The handler
// must not throw, as an exception leaving a destructor ends the program.
TaskStateBase::~TaskStateBase() {
    if (error && !observed)
        ReportUnobservedError(error);
}

void TaskStateBase::Finish() {
    // Set before anything is resumed, so code that awaits this task again or adds a callback
    // meanwhile goes ahead at once instead of joining the lists.
    done = true;
    // One at a time from the list: a continuation may destroy a later waiter, which then
    // removes itself.
    while (!continuations.empty()) {
        std::coroutine_handle<> h = continuations.front();
        continuations.erase(continuations.begin());
        h.resume();
    }
    auto pending = std::exchange(callbacks, {});
    for (auto& callback : pending) {
        try {
            callback();
        } catch (...) {
            Log::Error("Task completion callback failed: " +
                       DescribeError(std::current_exception()));
        }
    }
}

// Without this, `Finish` would resume a frame that has been destroyed.
void TaskStateBase::RemoveContinuation(std::coroutine_handle<> h) {
    std::erase(continuations, h);
}

void FrameLink::Link(std::coroutine_handle<> h) {
    std::lock_guard lock(FramesMutex());
    handle = h;
    next = Head();
    if (next != nullptr)
        next->prev = this;
    Head() = this;
}

void FrameLink::Unlink() {
    std::lock_guard lock(FramesMutex());
    if (prev != nullptr)
        prev->next = next;
    if (next != nullptr)
        next->prev = prev;
    if (Head() == this)
        Head() = next;
    prev = next = nullptr;
}

void DestroySuspendedFrames() {
    while (true) {
        std::coroutine_handle<> h;
        {
            std::lock_guard lock(FramesMutex());
            if (Head() == nullptr)
                return;
            h = Head()->handle;
        }
        // Destroyed outside the lock because the promise's destructor calls `Unlink`, which takes
        // the same mutex. That call also moves the head on, and the head is read afresh each turn
        // because one frame's destruction may take others with it.
        h.destroy();
    }
}

size_t LiveFrameCount() {
    std::lock_guard lock(FramesMutex());
    size_t count = 0;
    for (FrameLink* link = Head(); link != nullptr; link = link->next)
        ++count;
    return count;
}

}  // namespace detail

Task<void> CompletedTask() {
    CompletionSource<void> source;
    source.TrySetResult();
    return source.GetTask();
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    // The tasks are already running, so awaiting them in turn does not serialise them. Awaiting
    // each one marks its error as observed, so errors after the first are dropped without a
    // report.
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

Task<size_t> WhenAny(std::vector<Task<void>> tasks) {
    // Thrown inside the coroutine, so the caller gets a failed task, not an exception from the
    // call.
    if (tasks.empty())
        throw std::invalid_argument("WhenAny needs at least one task");
    CompletionSource<size_t> first;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Each callback holds its own copy of the source, which stays valid after this coroutine
        // ends; later completions change nothing. If several tasks are already done, the lowest
        // index wins. Their errors are not observed here, so a failure can still be reported.
        tasks[i].OnCompleted([first, i]() mutable { first.TrySetResult(i); });
    }
    co_return co_await first.GetTask();
}

}  // namespace engine
