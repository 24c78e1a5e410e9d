/*
 * Posts plain jobs to a ThreadPool and checks that one throwing job is logged without stopping the
 * others.
 */
#include "Engine/Tasks/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/LogCapture.h"

using namespace Orvane::Engine;

namespace {

TEST(ThreadPool, RunsPlainJobsAndLogsTheirFailures) {
    Orvane::Tests::LogCapture log;
    ThreadPool pool;
    std::atomic<int> done{0};
    for (int i = 0; i < 16; ++i)
        pool.Post([&] { ++done; });
    pool.Post([] { throw std::runtime_error("sort comparer"); });
    // Must come before the checks: the jobs run on other threads and hold references to `done`.
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 16);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Unhandled error in a thread-pool job: sort comparer"});
    EXPECT_GE(pool.WorkerCount(), 2u);
}

}  // namespace
