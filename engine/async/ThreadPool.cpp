/*
 * Workers share one job queue behind a single mutex, and sleep until a job arrives or the pool is
 * stopping.
 */
#include "engine/async/ThreadPool.h"

#include <algorithm>

namespace engine {

ThreadPool::ThreadPool(unsigned threads) {
    if (threads == 0) {
        unsigned hw = std::thread::hardware_concurrency();
        // An unknown hardware count is reported as 0 and gives 1 worker; 4 hardware threads give
        // 3, and 16 give 4.
        threads = std::clamp(hw > 1 ? hw - 1 : 1u, 1u, 4u);
    }
    for (unsigned i = 0; i < threads; ++i)
        workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_)
        worker.join();
}

void ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push(std::move(job));
    }
    wake_.notify_one();
}

void ThreadPool::Work() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Reached with an empty queue only when stopping, so queued jobs are drained before a
            // worker exits.
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop();
        }
        // Runs unlocked so other workers can take jobs and a job can itself call Submit.
        job();
    }
}

}  // namespace engine
