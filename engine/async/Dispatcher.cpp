/*
 * Hands closures from any thread to the one that calls `Drain`, in posting order. The mutex guards
 * the queue alone and is not held while work runs, so work may post more.
 */
#include "engine/async/Dispatcher.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("Posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("Posted work failed: unknown error");
        }
    }
    return batch.size();
}

size_t Dispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Dispatcher::Clear() {
    // Declared before the lock so that it is destroyed after the unlock: a closure's destructor
    // may then call `Post` without deadlock.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
}

}  // namespace engine
