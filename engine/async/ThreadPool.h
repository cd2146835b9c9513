#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace engine {

/// A small fixed pool of worker threads running jobs in submission order.
class ThreadPool {
public:
    /// `threads` 0 picks min(hardware threads - 1, 4), at least 1.
    explicit ThreadPool(unsigned threads = 0);
    /// Finishes queued jobs, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Submit(std::function<void()> job);
    size_t ThreadCount() const { return workers_.size(); }

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::queue<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
