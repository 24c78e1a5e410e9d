#include "Core/Utils/ThreadedQuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/MainThread.h"
#include "Engine/Random.h"

using namespace Orvane::Core;
using Orvane::Engine::FrameDriver;
using Orvane::Engine::Task;

namespace {

struct Ascending {
    int Compare(int32_t a, int32_t b) const { return a < b ? -1 : (a > b ? 1 : 0); }
};

// Counts its calls from every thread and notes whether any came from off the main thread.
struct CountingComparer {
    std::atomic<int64_t>* calls;
    std::atomic<bool>* offMainThread;
    int Compare(int32_t a, int32_t b) const {
        calls->fetch_add(1, std::memory_order_relaxed);
        if (!Orvane::Engine::IsMainThread())
            offMainThread->store(true, std::memory_order_relaxed);
        return Ascending{}.Compare(a, b);
    }
};

// Runs frames until the sort has ended, then rethrows its failure if it had one.
void RunToEnd(FrameDriver& driver, Task<void>& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!task.IsCompleted()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the sort never completed";
        driver.RunFrame();
    }
    task.GetResult();
}

List<int32_t> ToList(const std::vector<int32_t>& values) {
    List<int32_t> list;
    for (int32_t v : values)
        Add(list, v);
    return list;
}

std::vector<int32_t> InUse(const List<int32_t>& list) {
    return std::vector<int32_t>(list.data, list.data + list.length);
}

struct Shape {
    std::string name;
    std::function<std::vector<int32_t>()> make;
};

std::vector<int32_t> RandomValues(int32_t count, int32_t bound, uint32_t seed) {
    Orvane::Engine::Random random(seed);
    std::vector<int32_t> values(count);
    for (int32_t& v : values)
        v = random.Range(-bound, bound);
    return values;
}

std::vector<int32_t> Ramp(int32_t count, int32_t step) {
    std::vector<int32_t> values(count);
    for (int32_t i = 0; i < count; ++i)
        values[i] = step * i;
    return values;
}

class ThreadedQuickSortShapes : public testing::TestWithParam<Shape> {};

TEST_P(ThreadedQuickSortShapes, AgreesWithStdSort) {
    FrameDriver driver;
    const std::vector<int32_t> input = GetParam().make();
    List<int32_t> list = ToList(input);
    std::atomic<int64_t> calls{0};
    std::atomic<bool> offMainThread{false};

    Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, CountingComparer{&calls, &offMainThread});
    RunToEnd(driver, sort);

    std::vector<int32_t> expected = input;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(InUse(list), expected);
    // Only the first partition runs on the calling thread; a long input with distinct values leaves
    // halves of two or more elements, which are compared on workers.
    if (input.size() >= 100 && expected.front() != expected.back()) {
        EXPECT_TRUE(offMainThread.load());
    }
}

// Sorted and pipe-shaped inputs are the pivot's worst case (one range nested per element), so they stay
// small enough for a quadratic pass but deep enough to nest thousands of tasks.
INSTANTIATE_TEST_SUITE_P(Inputs, ThreadedQuickSortShapes,
                         testing::Values(Shape{"Two",
                                               [] {
                                                   return std::vector<int32_t>{2, 1};
                                               }},
                                         Shape{"TwoEqual",
                                               [] {
                                                   return std::vector<int32_t>{4, 4};
                                               }},
                                         Shape{"Three",
                                               [] {
                                                   return std::vector<int32_t>{2, 3, 1};
                                               }},
                                         Shape{"ThreeReversed",
                                               [] {
                                                   return std::vector<int32_t>{3, 2, 1};
                                               }},
                                         Shape{"Example",
                                               [] {
                                                   return std::vector<int32_t>{5, 3, 8, 3, 1};
                                               }},
                                         Shape{"Sorted", [] { return Ramp(3000, 1); }},
                                         Shape{"Reversed", [] { return Ramp(3000, -1); }},
                                         Shape{"OrganPipe",
                                               [] {
                                                   std::vector<int32_t> values = Ramp(1500, 1);
                                                   std::vector<int32_t> down = Ramp(3000, -1);
                                                   for (int32_t& v : down)
                                                       v += 1499;
                                                   values.insert(values.end(), down.begin(), down.end());
                                                   return values;
                                               }},
                                         Shape{"AllEqual", [] { return std::vector<int32_t>(20000, 7); }},
                                         Shape{"FewDistinct", [] { return RandomValues(100000, 3, 11); }},
                                         Shape{"ManyDuplicates",
                                               [] { return RandomValues(100000, 500, 12); }},
                                         Shape{"Random", [] { return RandomValues(100000, 1 << 30, 13); }}),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST(ThreadedQuickSort, EmptyAndSingleElementListsCompleteAtOnce) {
    FrameDriver driver;
    std::atomic<int64_t> calls{0};
    std::atomic<bool> offMainThread{false};
    const CountingComparer comparer{&calls, &offMainThread};

    List<int32_t> empty;
    Task<void> sortEmpty = ThreadedQuickSort::ParallelQuickSort(empty, comparer);
    EXPECT_TRUE(sortEmpty.IsCompleted());
    EXPECT_EQ(empty.length, 0);

    List<int32_t> one = ToList({9});
    Task<void> sortOne = ThreadedQuickSort::ParallelQuickSort(one, comparer);
    EXPECT_TRUE(sortOne.IsCompleted());
    EXPECT_EQ(InUse(one), std::vector<int32_t>{9});
    EXPECT_EQ(calls.load(), 0);

    // Two elements already need the halves' trip through the pool and back in a later frame.
    List<int32_t> two = ToList({2, 1});
    Task<void> sortTwo = ThreadedQuickSort::ParallelQuickSort(two, comparer);
    EXPECT_FALSE(sortTwo.IsCompleted());
    RunToEnd(driver, sortTwo);
    EXPECT_EQ(InUse(two), (std::vector<int32_t>{1, 2}));
}

TEST(ThreadedQuickSort, EqualElementsTakeOnePass) {
    FrameDriver driver;
    std::atomic<int64_t> calls{0};
    std::atomic<bool> offMainThread{false};
    List<int32_t> list = ToList(std::vector<int32_t>(1000, 3));

    Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, CountingComparer{&calls, &offMainThread});
    RunToEnd(driver, sort);

    EXPECT_EQ(calls.load(), 999);
    EXPECT_FALSE(offMainThread.load());  // the two halves are empty and compare nothing
}

// A reversed list nests one range per element; their ends unwind on the main thread without using
// stack per level.
TEST(ThreadedQuickSort, DeeplyNestedRangesEndWithoutExhaustingTheStack) {
    FrameDriver driver;
    List<int32_t> list = ToList(Ramp(12000, -1));

    Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, Ascending{});
    RunToEnd(driver, sort);

    EXPECT_TRUE(std::is_sorted(list.data, list.data + list.length));
}

// Equal keys with distinct payloads: the result must be ordered by key and hold every payload once.
struct Keyed {
    int32_t key = 0;
    int32_t id = 0;
};
struct ByKeyDescending {
    int Compare(const Keyed& a, const Keyed& b) const { return a.key > b.key ? -1 : (a.key < b.key ? 1 : 0); }
};

TEST(ThreadedQuickSort, ResultIsAPermutationOrderedByTheComparer) {
    FrameDriver driver;
    const std::vector<int32_t> keys = RandomValues(50000, 100, 21);
    List<Keyed> list;
    for (int32_t i = 0; i < static_cast<int32_t>(keys.size()); ++i)
        Add(list, Keyed{keys[i], i});

    Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, ByKeyDescending{});
    RunToEnd(driver, sort);

    ASSERT_EQ(list.length, static_cast<int32_t>(keys.size()));
    std::vector<bool> seen(keys.size(), false);
    for (int32_t i = 0; i < list.length; ++i) {
        const Keyed& element = list.data[i];
        ASSERT_FALSE(seen[element.id]) << "id " << element.id << " twice";
        seen[element.id] = true;
        EXPECT_EQ(element.key, keys[element.id]);
        if (i > 0) {
            ASSERT_GE(list.data[i - 1].key, element.key) << "at " << i;
        }
    }
}

struct ThrowingComparer {
    std::atomic<int64_t>* calls;
    int64_t throwAt;
    int Compare(int32_t a, int32_t b) const {
        if (calls->fetch_add(1) + 1 == throwAt)
            throw std::runtime_error("comparer failed");
        return Ascending{}.Compare(a, b);
    }
};

TEST(ThreadedQuickSort, ComparerFailureReachesTheCallerAndLosesNoElement) {
    for (const int64_t throwAt : {int64_t{1}, int64_t{25000}}) {
        SCOPED_TRACE(throwAt);
        FrameDriver driver;
        const std::vector<int32_t> input = RandomValues(10000, 1000, 31);
        List<int32_t> list = ToList(input);
        std::atomic<int64_t> calls{0};

        Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, ThrowingComparer{&calls, throwAt});
        try {
            RunToEnd(driver, sort);
            FAIL() << "expected the comparer's failure";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "comparer failed");
        }
        // Partitioning only swaps, so whatever was done the list still holds the same elements.
        std::vector<int32_t> after = InUse(list);
        std::vector<int32_t> expected = input;
        std::sort(after.begin(), after.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(after, expected);
    }
}

}  // namespace
