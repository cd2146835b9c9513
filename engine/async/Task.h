#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Receives a failure of a task that completed with an error nobody awaited. Default: logs it.
using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;
void SetUnobservedErrorHandler(UnobservedErrorHandler handler);
void ReportUnobservedError(std::exception_ptr error);
/// The message of an error (`what()`), or "unknown error".
std::string DescribeError(std::exception_ptr error);

namespace detail {

/// Shared completion state of a task; main-thread only.
struct TaskStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    /// Coroutines awaiting the task, in the order they began to wait.
    std::vector<std::coroutine_handle<>> continuations;
    std::vector<std::function<void()>> callbacks;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    /// Marks done and resumes the awaiting coroutines, then runs the callbacks, in that order.
    /// The caller keeps the state alive: a continuation may drop every other reference. A
    /// failing callback is logged and the others still run.
    void Finish();
    /// Forgets an awaiting coroutine that is destroyed before the task completes.
    void RemoveContinuation(std::coroutine_handle<> h);
    void RethrowIfFailed() {
        observed = true;
        if (error)
            std::rethrow_exception(error);
    }
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

/// Intrusive list of live coroutine frames, so that frames still suspended when the engine
/// shuts down can be destroyed instead of leaked.
struct FrameLink {
    FrameLink* prev = nullptr;
    FrameLink* next = nullptr;
    std::coroutine_handle<> handle;
    void Link(std::coroutine_handle<> h);
    void Unlink();
};

/// Destroys every coroutine frame that is still suspended. Called at engine shutdown, after
/// the wait queues were cleared; never resumes anything.
void DestroySuspendedFrames();
size_t LiveFrameCount();

template <typename T>
class PromiseBase {
public:
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    FrameLink link;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            std::shared_ptr<TaskState<T>> s = std::move(h.promise().state);
            h.destroy();
            s->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

}  // namespace detail

/// An eagerly started coroutine resumed on the main thread, like a C# task: calling the
/// coroutine runs it up to its first wait. Dropping a `Task` does not stop the coroutine
/// (fire and forget); an error nobody awaits reaches the unobserved-error handler.
template <typename T = void>
class [[nodiscard]] Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        promise_type() {
            this->link.Link(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        ~promise_type() { this->link.Unlink(); }
        Task get_return_object() { return Task(this->state); }
        template <typename U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    bool IsFailed() const { return state_ && state_->done && state_->error; }
    const std::shared_ptr<State>& GetState() const { return state_; }

    /// The result of a completed task; rethrows its error.
    T Result() const {
        if (!IsDone())
            throw std::logic_error("Task result read before completion");
        state_->RethrowIfFailed();
        return *state_->value;
    }

    /// Runs `callback` once the task completes (at once when it already has).
    void OnCompleted(std::function<void()> callback) const;

    /// Any number of coroutines may await one task; each gets a copy of a copyable result
    /// (a move-only result goes to the first).
    struct Awaiter {
        std::shared_ptr<State> state;
        std::coroutine_handle<> waiting;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) {
            waiting = h;
            state->continuations.push_back(h);
        }
        T await_resume() {
            waiting = {};
            state->RethrowIfFailed();
            if constexpr (std::is_copy_constructible_v<T>) {
                return *state->value;
            } else {
                return std::move(*state->value);
            }
        }
        Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}
        Awaiter(Awaiter&&) = delete;
        ~Awaiter() {
            if (waiting)
                state->RemoveContinuation(waiting);
        }
    };
    Awaiter operator co_await() const {
        if (!state_)
            throw std::logic_error("await of an empty Task");
        return Awaiter(state_);
    }

private:
    std::shared_ptr<State> state_;
};

template <>
struct Task<void>::promise_type : detail::PromiseBase<void> {
    promise_type() { this->link.Link(std::coroutine_handle<promise_type>::from_promise(*this)); }
    ~promise_type() { this->link.Unlink(); }
    Task get_return_object() { return Task(this->state); }
    void return_void() {}
};

template <>
inline void Task<void>::Result() const {
    if (!IsDone())
        throw std::logic_error("Task result read before completion");
    state_->RethrowIfFailed();
}

template <>
inline void Task<void>::Awaiter::await_resume() {
    waiting = {};
    state->RethrowIfFailed();
}

template <typename T>
void Task<T>::OnCompleted(std::function<void()> callback) const {
    if (!state_)
        throw std::logic_error("OnCompleted of an empty Task");
    if (state_->done) {
        callback();
    } else {
        state_->callbacks.push_back(std::move(callback));
    }
}

/// A one-shot completion source: the task it hands out completes when `SetResult` or
/// `SetException` is first called; later calls return false and change nothing.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->done; }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (state_->done)
            return false;
        std::shared_ptr<detail::TaskState<T>> keep = state_;  // a continuation may destroy *this
        keep->value.emplace(std::move(value));
        keep->Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state_->done)
            return false;
        std::shared_ptr<detail::TaskState<T>> keep = state_;
        keep->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done)
            return false;
        std::shared_ptr<detail::TaskState<T>> keep = state_;
        keep->error = std::move(error);
        keep->Finish();
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

/// A task that is already complete.
Task<void> CompletedTask();
template <typename T>
Task<T> FromResult(T value) {
    CompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}
template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
    CompletionSource<T> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}

/// Completes when every task has completed; then rethrows the first error in list order.
Task<void> WhenAll(std::vector<Task<void>> tasks);
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
    co_return results;
}

/// Completes with the index of the first task to complete (success or failure); an empty
/// list is an error.
Task<size_t> WhenAny(std::vector<Task<void>> tasks);

}  // namespace engine
