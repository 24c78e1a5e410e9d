/*
 * Tests AsyncLock, a lock that coroutines await instead of blocking a thread. One test checks the
 * order of admission on the main thread, frame by frame; the other has pool workers compete for
 * it. In both, a counter of coroutines inside the lock shows whether two ever overlap, and
 * CurrentCount must be back at 1 at the end.
 */
#include "Engine/Tasks/AsyncLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"

using namespace Orvane::Engine;

namespace {

TEST(AsyncLock, AdmitsOneAtATimeInTheOrderTheyAsked) {
    FrameDriver driver;
    AsyncLock lock;
    std::vector<std::string> trace;
    int inside = 0;
    auto holder = [&](std::string name, int frames) -> Task<void> {
        co_await lock.WaitAsync();
        // The old value must be 0, or another holder is still inside.
        EXPECT_EQ(inside++, 0) << name;
        trace.push_back(name + " in");
        for (int i = 0; i < frames; ++i)
            co_await NextFrame();
        trace.push_back(name + " out");
        --inside;
        lock.Release();
    };
    // Tasks start at once, so "a" takes the lock here and the others queue in call order. "c"
    // holds it for no frame at all and still has to pass it on to "d".
    Task<void> a = holder("a", 2);
    Task<void> b = holder("b", 1);
    Task<void> c = holder("c", 0);
    Task<void> d = holder("d", 1);
    EXPECT_EQ(lock.CurrentCount(), 0);
    driver.RunFrames(8);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"a in", "a out", "b in", "b out", "c in", "c out", "d in", "d out"}));
    EXPECT_EQ(lock.CurrentCount(), 1);
    // The lock is already free, so a further release has no matching wait and is refused.
    EXPECT_THROW(lock.Release(), std::logic_error);
}

TEST(AsyncLock, SerialisesWorkersAndTheMainThread) {
    FrameDriver driver;
    AsyncLock lock;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    // Needs no atomic, because it is changed only after the switch back to the main thread, which
    // also reads it.
    int finished = 0;
    auto writer = [&]() -> Task<void> {
        co_await SwitchToThreadPool();
        co_await lock.WaitAsync();
        if (inside.fetch_add(1) != 0)
            ++overlaps;
        // Holds the lock long enough for another worker to run into it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        inside.fetch_sub(1);
        lock.Release();
        co_await SwitchToMainThread();
        ++finished;
    };
    std::vector<Task<void>> writers;
    for (int i = 0; i < 8; ++i)
        writers.push_back(writer());
    // Frames must keep running, since the switch to the main thread is completed by them. The
    // bound turns a lost wake-up into a failed test instead of an endless loop.
    for (int i = 0; i < 5000 && finished < 8; ++i) {
        driver.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(finished, 8);
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(lock.CurrentCount(), 1);
}

}  // namespace
