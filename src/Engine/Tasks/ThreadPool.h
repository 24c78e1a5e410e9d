#pragma once

#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvane::Engine {

// A fixed set of worker threads taking jobs first in, first out. Plain jobs that throw are logged as
// errors; coroutines never throw out of a resume.
class ThreadPool {
public:
    // Zero workers means one fewer than the machine's hardware threads, between 2 and 8.
    explicit ThreadPool(unsigned workers = 0);
    // Runs every job still queued, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Post(std::function<void()> job);
    void Post(std::coroutine_handle<> coroutine);

    // Blocks until no job is queued or running.
    void WaitIdle();
    bool IsIdle() const;
    unsigned WorkerCount() const noexcept { return static_cast<unsigned>(workers_.size()); }
    // True on one of this pool's workers.
    bool IsWorkerThread() const noexcept;

private:
    struct Job {
        std::coroutine_handle<> coroutine;
        std::function<void()> function;
    };
    void WorkerLoop();
    void Push(Job job);

    mutable std::mutex mutex_;
    std::condition_variable jobReady_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace Orvane::Engine
