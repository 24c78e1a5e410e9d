/*
 * Runs posted functions and coroutines on a fixed set of threads that share one queue. Both Post
 * overloads wrap their work in a Job, Push queues it and wakes one worker, and WorkerLoop takes it
 * from the front. The mutex guards the queue, running_ and stopping_, and is released while a job
 * runs.
 */
#include "Engine/Tasks/ThreadPool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Engine/Log.h"

namespace Orvane::Engine {
namespace {
thread_local const ThreadPool* t_currentPool = nullptr;
}

ThreadPool::ThreadPool(unsigned workers) {
    if (workers == 0) {
        const unsigned hardware = std::thread::hardware_concurrency();
        // With 16 hardware threads, 15 is cut to 8; an unknown count (0) gives 1, raised to 2.
        workers = std::clamp(hardware > 1 ? hardware - 1 : 1u, 2u, 8u);
    }
    workers_.reserve(workers);
    for (unsigned i = 0; i < workers; ++i)
        workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so a worker about to sleep cannot miss the wake-up.
        stopping_ = true;
    }
    jobReady_.notify_all();
    for (auto& worker : workers_)
        worker.join();
}

void ThreadPool::Post(std::function<void()> job) {
    Push(Job{{}, std::move(job)});
}
void ThreadPool::Post(std::coroutine_handle<> coroutine) {
    Push(Job{coroutine, {}});
}

void ThreadPool::Push(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    jobReady_.notify_one();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

bool ThreadPool::IsIdle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

bool ThreadPool::IsWorkerThread() const noexcept {
    return t_currentPool == this;
}

void ThreadPool::WorkerLoop() {
    t_currentPool = this;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Queued jobs still run when stopping, so no coroutine is left suspended on the pool.
        jobReady_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty())
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted in the same locked section as the pop, so WaitIdle never mistakes a job just
        // taken for an idle pool.
        ++running_;
        lock.unlock();
        if (job.coroutine) {
            job.coroutine.resume();
        } else {
            try {
                job.function();
            } catch (const std::exception& e) {
                Log::Error(std::string("Unhandled error in a thread-pool job: ") + e.what());
            } catch (...) {
                Log::Error("Unhandled error in a thread-pool job");
            }
        }
        // Destroys the function and its captures before running_ drops and outside the lock, so a
        // capture's destructor may post again.
        job = Job{};
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0)
            idle_.notify_all();
    }
}

}  // namespace Orvane::Engine
