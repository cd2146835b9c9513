#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/async/Scheduler.h"

namespace engine {

class Routine;

/// Waits a frame routine can `co_await`. Seconds are scaled game time unless `Realtime`.
struct WaitNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

/// A frame routine: a coroutine stepped by the engine's routine runner, which owns it, so it
/// can be stopped at any wait. It runs to its first wait when started; `co_await` of another
/// `Routine` runs that one to its end first; an error stops it and is logged.
class [[nodiscard]] Routine {
public:
    enum class WaitKind : uint8_t {
        NextFrame,
        EndOfFrame,
        FixedUpdate,
        Seconds,
        RealSeconds,
        Until,
        Nested,
        Done
    };

    struct promise_type {
        WaitKind kind = WaitKind::NextFrame;
        double until = 0.0;
        /// Frame in which the current wait began; frame waits never end in that frame.
        int64_t armedFrame = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> nested;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            kind = WaitKind::Done;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitNextFrame);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(AsyncOperation op);
        std::suspend_always await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    /// Gives up ownership (to the runner).
    Handle Release() { return std::exchange(handle_, {}); }
    bool IsValid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

/// Identifies a started routine; stays valid (and harmless) after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    bool IsValid() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
