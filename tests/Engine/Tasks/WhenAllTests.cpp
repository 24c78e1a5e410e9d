/*
 * Tests WhenAll, which joins several tasks into one that ends when the slowest of them does. The
 * helpers wait a chosen number of frames, then finish, throw or return a value, so each task's end
 * falls in a known frame. Results and failures are both picked by position in the argument list,
 * not by the time they arrived.
 */
#include "Engine/Tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/Tasks/Awaiters.h"

using namespace Orvane::Engine;

namespace {

Task<void> Frames(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
}

Task<void> FramesThenThrow(int frames, std::string message) {
    co_await Frames(frames);
    throw std::runtime_error(message);
}

Task<std::string> FramesThenValue(int frames, std::string value) {
    co_await Frames(frames);
    co_return value;
}

TEST(WhenAll, CompletesWhenTheLastTaskCompletes) {
    FrameDriver driver;
    std::vector<Task<void>> tasks;
    tasks.push_back(Frames(3));
    tasks.push_back(Frames(1));
    tasks.push_back(Frames(2));
    // Takes the tasks over, because a task can be awaited only once.
    Task<void> all = WhenAll(std::move(tasks));
    driver.RunFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    driver.RunFrame();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_NO_THROW(all.GetResult());

    // With nothing to wait for, the joined task is complete at once.
    Task<void> none = WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(none.IsCompleted());
}

TEST(WhenAll, FailsWithTheFirstFailureOnlyAfterEveryTaskHasEnded) {
    FrameDriver driver;
    // Both failures are in by frame 3, but the plain task runs until frame 4 and the joined task
    // waits for it. "first" fails earlier in time, yet "second" stands earlier in the list and
    // wins.
    Task<void> all = WhenAll(Frames(4), FramesThenThrow(3, "second"), FramesThenThrow(1, "first"));
    driver.RunFrames(3);
    EXPECT_FALSE(all.IsCompleted());
    driver.RunFrame();
    ASSERT_TRUE(all.IsCompleted());
    try {
        all.GetResult();
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second");  // the first in the given order
    }
}

TEST(WhenAll, GivesTheResultsInTheOrderOfTheTasks) {
    FrameDriver driver;
    std::vector<Task<std::string>> tasks;
    // They end in the order gym, heist, mansion; the results must still follow the order of the
    // list.
    tasks.push_back(FramesThenValue(2, "mansion"));
    tasks.push_back(FramesThenValue(0, "gym"));
    tasks.push_back(FramesThenValue(1, "heist"));
    Task<std::vector<std::string>> all = WhenAll(std::move(tasks));
    driver.RunFrames(2);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<std::string>{"mansion", "gym", "heist"}));
}

}  // namespace
