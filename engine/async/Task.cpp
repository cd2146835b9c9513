#include "engine/async/Task.h"

#include "engine/log/Log.h"

namespace engine {
namespace {

UnobservedErrorHandler& Handler() {
    static UnobservedErrorHandler handler;
    return handler;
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

void SetUnobservedErrorHandler(UnobservedErrorHandler handler) { Handler() = std::move(handler); }

void ReportUnobservedError(std::exception_ptr error) {
    if (Handler()) {
        Handler()(error);
    } else {
        Log::Error("Unobserved task exception: " + DescribeError(error));
    }
}

namespace detail {

TaskStateBase::~TaskStateBase() {
    if (error && !observed) ReportUnobservedError(error);
}

void TaskStateBase::Finish() {
    done = true;
    auto waiting = std::exchange(continuation, {});
    auto pending = std::move(callbacks);
    callbacks.clear();
    if (waiting) waiting.resume();
    for (auto& callback : pending) callback();
}

void FrameLink::Link(std::coroutine_handle<> h) {
    handle = h;
    next = Head();
    if (next != nullptr) next->prev = this;
    Head() = this;
}

void FrameLink::Unlink() {
    if (prev != nullptr) prev->next = next;
    if (next != nullptr) next->prev = prev;
    if (Head() == this) Head() = next;
    prev = next = nullptr;
}

void DestroySuspendedFrames() {
    while (Head() != nullptr) Head()->handle.destroy();
}

size_t LiveFrameCount() {
    size_t count = 0;
    for (FrameLink* link = Head(); link != nullptr; link = link->next) ++count;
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
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<size_t> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    CompletionSource<size_t> first;
    for (size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].OnCompleted([first, i]() mutable { first.TrySetResult(i); });
    }
    co_return co_await first.GetTask();
}

}  // namespace engine
