#pragma once

#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/Dispatcher.h"
#include "engine/async/Task.h"
#include "engine/async/ThreadPool.h"

namespace engine {

/// The main thread's wait queues: next frame, end of frame, real-time timers, posted work and
/// the thread pool. The frame loop drives it; awaitables find it through `Current()`.
class Scheduler {
public:
    explicit Scheduler(unsigned poolThreads = 0);
    /// Joins the pool, drops queued work and destroys every coroutine still suspended.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The live scheduler, or null when none exists.
    static Scheduler* Current();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    Dispatcher& MainThread() { return dispatcher_; }
    ThreadPool& Pool() { return *pool_; }

    /// Frame number and unscaled real time (seconds) the queues test against.
    void SetFrame(int64_t frame, double realTime);
    int64_t Frame() const { return frame_; }
    double RealTime() const { return realTime_; }

    void QueueNextFrame(std::coroutine_handle<> h);
    void QueueEndOfFrame(std::coroutine_handle<> h);
    /// Posts `h` to the dispatcher once `RealTime()` reaches `realTime() + milliseconds / 1000`.
    void QueueTimer(int64_t milliseconds, std::coroutine_handle<> h);

    /// Moves due timers into the dispatcher, then drains it.
    void RunPosted();
    /// From the head, runs and removes every entry whose frame differs from the current one;
    /// stops at the first entry queued in the current frame.
    void RunNextFrameQueue();
    /// Resumes everything that waited for the end of this frame (not what queues meanwhile).
    void RunEndOfFrame();

    /// Lockstep, for runs that must repeat exactly: the result of a pool job started on the
    /// main thread is handed back at the start of the frame after the one that started it, in
    /// the order the jobs started; the main thread waits there for a job still running. Off,
    /// a result comes back in the first frame after the job is done, as the threads' timing
    /// falls. Default off.
    void SetLockstep(bool on) { lockstep_ = on; }
    bool Lockstep() const { return lockstep_; }
    /// For `RunOnPool`: the ticket of a job started now (0: not in lockstep), and the handing
    /// back of its result, from any thread.
    uint64_t StartPoolJob();
    void FinishPoolJob(uint64_t ticket, std::function<void()> deliver);

    size_t PendingNextFrame() const { return nextFrame_.size(); }
    size_t PendingTimers() const { return timers_.size(); }

private:
    struct FrameEntry {
        int64_t frame;
        std::coroutine_handle<> handle;
    };
    struct TimerEntry {
        double due;
        uint64_t order;
        std::coroutine_handle<> handle;
    };
    struct PoolJob {
        int64_t frame = 0;
        bool done = false;
        std::function<void()> deliver;
    };

    /// Lockstep: posts the results of the jobs started before this frame, waiting for them.
    void PostPoolResults();

    std::thread::id mainThread_ = std::this_thread::get_id();
    Dispatcher dispatcher_;
    std::unique_ptr<ThreadPool> pool_;
    int64_t frame_ = 0;
    double realTime_ = 0.0;
    std::deque<FrameEntry> nextFrame_;
    std::vector<std::coroutine_handle<>> endOfFrame_;
    std::vector<TimerEntry> timers_;
    uint64_t timerOrder_ = 0;
    bool lockstep_ = false;
    std::mutex poolMutex_;
    std::condition_variable poolDone_;
    /// Lockstep jobs by ticket, which is their starting order.
    std::map<uint64_t, PoolJob> poolJobs_;
    uint64_t nextPoolTicket_ = 1;
};

/// Resumes on the main thread in a later frame (never at once).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of the current frame: after rendering, before deferred destruction. A
/// wait begun at the end of a frame ends at the end of the next one.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

/// Waits `seconds` of unscaled real time. Zero or less on the main thread is a next-frame
/// wait; else a timer of seconds × 1000 ms (truncated) whose continuation is posted back to
/// the main thread (or runs on the timer's thread when there is no main-thread scheduler).
class Delay {
public:
    explicit Delay(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    double seconds_;
};

/// An engine operation (scene load or unload) that completes over frames.
class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}
    bool IsDone() const { return state_->done; }
    float Progress() const { return state_->progress; }
    void SetProgress(float progress) { state_->progress = progress; }
    void Complete() {
        state_->progress = 1.0f;
        state_->done = true;
    }

private:
    struct State {
        bool done = false;
        float progress = 0.0f;
    };
    std::shared_ptr<State> state_;
};

/// Completes at once when `op` is done, else tests it once per frame through the next-frame
/// queue.
Task<void> WaitUntilDone(AsyncOperation op);

/// Runs `job` on the thread pool; its result or error is handed back on the main thread.
template <typename F>
auto RunOnPool(F job) -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    Scheduler* scheduler = Scheduler::Current();
    if (scheduler == nullptr)
        throw std::logic_error("RunOnPool needs a live Scheduler");
    CompletionSource<R> source;
    Task<R> task = source.GetTask();
    const uint64_t ticket = scheduler->StartPoolJob();
    // The source moves into the delivery, so the last reference to the task's state (and an
    // unobserved-error report) always goes on the main thread.
    scheduler->Pool().Submit(
        [scheduler, ticket, job = std::move(job), source = std::move(source)]() mutable {
            std::function<void()> deliver;
            try {
                if constexpr (std::is_void_v<R>) {
                    job();
                    deliver = [source = std::move(source)]() mutable { source.TrySetResult(); };
                } else {
                    R value = job();
                    deliver = [source = std::move(source), value = std::move(value)]() mutable {
                        source.TrySetResult(std::move(value));
                    };
                }
            } catch (...) {
                deliver = [source = std::move(source), error = std::current_exception()]() mutable {
                    source.TrySetException(error);
                };
            }
            scheduler->FinishPoolJob(ticket, std::move(deliver));
        });
    return task;
}

}  // namespace engine
