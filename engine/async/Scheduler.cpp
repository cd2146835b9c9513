/*
 * Parks suspended coroutines in queues and resumes them when the frame loop calls the matching Run
 * method. SetFrame has to advance the frame number first, or next-frame entries and lockstep
 * results of the previous frame stay queued. Due timers and pool results take a detour through the
 * dispatcher, which RunPosted drains. The awaitables below find their queues through the single
 * live scheduler.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {
Scheduler* gCurrent = nullptr;
}

Scheduler::Scheduler(unsigned poolThreads) : pool_(std::make_unique<ThreadPool>(poolThreads)) {
    if (gCurrent != nullptr)
        throw std::logic_error("Only one Scheduler may exist at a time");
    gCurrent = this;
}

// The pool goes first because its jobs call back into this scheduler. The queues hold bare
// handles, so they are emptied before the frames are destroyed; destructors run by that may post
// again, hence the second Clear.
Scheduler::~Scheduler() {
    pool_.reset();
    poolJobs_.clear();
    dispatcher_.Clear();
    nextFrame_.clear();
    endOfFrame_.clear();
    timers_.clear();
    detail::DestroySuspendedFrames();
    dispatcher_.Clear();
    gCurrent = nullptr;
}

Scheduler* Scheduler::Current() {
    return gCurrent;
}

void Scheduler::SetFrame(int64_t frame, double realTime) {
    frame_ = frame;
    realTime_ = realTime;
}

void Scheduler::QueueNextFrame(std::coroutine_handle<> h) {
    nextFrame_.push_back({frame_, h});
}

void Scheduler::QueueEndOfFrame(std::coroutine_handle<> h) {
    endOfFrame_.push_back(h);
}

void Scheduler::QueueTimer(int64_t milliseconds, std::coroutine_handle<> h) {
    timers_.push_back({realTime_ + static_cast<double>(milliseconds) / 1000.0, timerOrder_++, h});
}

uint64_t Scheduler::StartPoolJob() {
    // Real tickets start at 1, which leaves 0 to mark a job delivered without lockstep.
    if (!lockstep_ || !IsMainThread())
        return 0;
    std::lock_guard lock(poolMutex_);
    const uint64_t ticket = nextPoolTicket_++;
    poolJobs_[ticket].frame = frame_;
    return ticket;
}

void Scheduler::FinishPoolJob(uint64_t ticket, std::function<void()> deliver) {
    if (ticket == 0)
        return dispatcher_.Post(std::move(deliver));
    {
        std::lock_guard lock(poolMutex_);
        PoolJob& job = poolJobs_[ticket];
        job.deliver = std::move(deliver);
        job.done = true;
    }
    poolDone_.notify_all();
}

void Scheduler::PostPoolResults() {
    std::vector<std::function<void()>> ready;
    {
        std::unique_lock lock(poolMutex_);
        // Tickets ascend, so the walk follows starting order and stops at the first job of the
        // current frame. If jobs 5 and 6 started last frame and 6 finishes first, this still waits
        // for 5. Waiting releases the mutex, which FinishPoolJob needs to mark the job done.
        for (auto it = poolJobs_.begin(); it != poolJobs_.end() && it->second.frame < frame_;) {
            poolDone_.wait(lock, [&] { return it->second.done; });
            ready.push_back(std::move(it->second.deliver));
            it = poolJobs_.erase(it);
        }
    }
    for (auto& deliver : ready)
        dispatcher_.Post(std::move(deliver));
}

void Scheduler::RunPosted() {
    PostPoolResults();
    // Tolerance for accumulated rounding of the clock (a manual clock stepped by 0.1 s).
    constexpr double kEpsilon = 1e-9;
    std::vector<TimerEntry> due;
    // Ten steps of 0.1 add up to slightly less than 1.0; without the tolerance a timer due at 1.0
    // would slip a frame.
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [&](const TimerEntry& t) {
        return t.due > realTime_ + kEpsilon;
    });
    due.assign(split, timers_.end());
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(), [](const TimerEntry& a, const TimerEntry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (const auto& entry : due)
        dispatcher_.Post([h = entry.handle] { h.resume(); });
    dispatcher_.Drain();
}

void Scheduler::RunNextFrameQueue() {
    while (!nextFrame_.empty() && nextFrame_.front().frame != frame_) {
        auto h = nextFrame_.front().handle;
        // Popped before resuming, since the coroutine may queue itself again. That entry carries
        // the current frame and ends the loop, so each waiter advances once per frame.
        nextFrame_.pop_front();
        h.resume();
    }
}

void Scheduler::RunEndOfFrame() {
    // Iterating a moved-out batch lets resumed coroutines append to the member safely.
    auto batch = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto h : batch)
        h.resume();
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    Scheduler* scheduler = Scheduler::Current();
    if (scheduler == nullptr)
        throw std::logic_error("NextFrame needs a live Scheduler");
    scheduler->QueueNextFrame(h);
}

void EndOfFrame::await_suspend(std::coroutine_handle<> h) const {
    Scheduler* scheduler = Scheduler::Current();
    if (scheduler == nullptr)
        throw std::logic_error("EndOfFrame needs a live Scheduler");
    scheduler->QueueEndOfFrame(h);
}

bool Delay::await_ready() const noexcept {
    Scheduler* scheduler = Scheduler::Current();
    bool mainContext = scheduler != nullptr && scheduler->IsMainThread();
    return seconds_ <= 0.0 && !mainContext;
}

void Delay::await_suspend(std::coroutine_handle<> h) const {
    Scheduler* scheduler = Scheduler::Current();
    bool mainContext = scheduler != nullptr && scheduler->IsMainThread();
    if (mainContext && seconds_ <= 0.0) {
        scheduler->QueueNextFrame(h);
        return;
    }
    // Truncation turns 0.0015 s into 1 ms.
    auto milliseconds = static_cast<int64_t>(seconds_ * 1000.0);
    if (mainContext) {
        scheduler->QueueTimer(milliseconds, h);
        return;
    }
    std::thread([h, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        h.resume();
    }).detach();
}

// Copies of an operation share one state, so completing the caller's copy ends this loop.
Task<void> WaitUntilDone(AsyncOperation op) {
    while (!op.IsDone())
        co_await NextFrame{};
}

}  // namespace engine
