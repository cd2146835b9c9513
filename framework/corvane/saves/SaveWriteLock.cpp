#include "framework/corvane/saves/SaveWriteLock.h"

#include "engine/async/Scheduler.h"

namespace corvane::saves {

SaveWriteLock& SaveWriteLock::Process() {
    static SaveWriteLock lock;
    return lock;
}

engine::Task<void> SaveWriteLock::Acquire(uint64_t ticket) {
    if (ticket == serving_)
        return engine::CompletedTask();
    return waiting_[ticket].GetTask();
}

void SaveWriteLock::Release(uint64_t ticket) {
    released_.insert(ticket);
    while (released_.erase(serving_) > 0) {
        waiting_.erase(serving_);
        ++serving_;
    }
    auto next = waiting_.find(serving_);
    if (next == waiting_.end())
        return;
    // The next writer resumes from the dispatcher, not inside this call: a release may run
    // while a coroutine frame is being destroyed.
    engine::CompletionSource<void> source = next->second;
    waiting_.erase(next);
    if (engine::Scheduler* scheduler = engine::Scheduler::Current())
        scheduler->MainThread().Post([source]() mutable { source.TrySetResult(); });
}

}  // namespace corvane::saves
