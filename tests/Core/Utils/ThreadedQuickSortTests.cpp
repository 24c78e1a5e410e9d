#include "Core/Utils/ThreadedQuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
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

// Equal keys with distinct payloads, so the order of equal elements shows.
struct Keyed {
    int32_t key = 0;
    int32_t id = 0;
    bool operator==(const Keyed&) const = default;
    friend void PrintTo(const Keyed& k, std::ostream* out) { *out << k.key << "#" << k.id; }
};

// Counts its calls from every thread and notes whether any came from off the main thread.
struct CountingByKey {
    std::atomic<int64_t>* calls;
    std::atomic<bool>* offMainThread;
    int Compare(const Keyed& a, const Keyed& b) const {
        calls->fetch_add(1, std::memory_order_relaxed);
        if (!Orvane::Engine::IsMainThread())
            offMainThread->store(true, std::memory_order_relaxed);
        return Ascending{}.Compare(a.key, b.key);
    }
};

// The three-way quicksort in its plain form on one thread: first element as pivot, both sides sorted
// the same way. The ranges are disjoint, so a stack of them gives what recursion gives, without the
// depth a sorted input would need.
void PlainQuickSort(std::vector<Keyed>& a) {
    std::vector<std::pair<int32_t, int32_t>> ranges{{0, static_cast<int32_t>(a.size()) - 1}};
    while (!ranges.empty()) {
        const auto [left, right] = ranges.back();
        ranges.pop_back();
        if (left >= right)
            continue;
        const Keyed pivot = a[left];
        int32_t lt = left;
        int32_t gt = right;
        int32_t i = left + 1;
        while (i <= gt) {
            if (a[i].key < pivot.key)
                std::swap(a[lt++], a[i++]);
            else if (a[i].key > pivot.key)
                std::swap(a[i], a[gt--]);
            else
                ++i;
        }
        ranges.emplace_back(left, lt - 1);
        ranges.emplace_back(gt + 1, right);
    }
}

std::vector<Keyed> WithIds(const std::vector<int32_t>& keys) {
    std::vector<Keyed> elements;
    for (int32_t i = 0; i < static_cast<int32_t>(keys.size()); ++i)
        elements.push_back(Keyed{keys[i], i});
    return elements;
}

struct Shape {
    std::string name;
    std::function<std::vector<int32_t>()> make;
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

constexpr int32_t Cutoff = ThreadedQuickSort::SequentialCutoff;

class ThreadedQuickSortShapes : public testing::TestWithParam<Shape> {};

TEST_P(ThreadedQuickSortShapes, AgreesWithStdSortAndWithThePlainFormOnEqualKeys) {
    FrameDriver driver;
    const std::vector<int32_t> keys = GetParam().make();
    List<Keyed> list;
    for (const Keyed& element : WithIds(keys))
        Add(list, element);
    std::atomic<int64_t> calls{0};
    std::atomic<bool> offMainThread{false};

    Task<void> sort = ThreadedQuickSort::ParallelQuickSort(list, CountingByKey{&calls, &offMainThread});
    RunToEnd(driver, sort);

    const std::vector<Keyed> sorted(list.data, list.data + list.length);
    std::vector<int32_t> sortedKeys;
    for (const Keyed& element : sorted)
        sortedKeys.push_back(element.key);
    std::vector<int32_t> expectedKeys = keys;
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(sortedKeys, expectedKeys);

    // Where equal keys end up depends on every partition step; short ranges sorted without tasks must
    // not change it.
    std::vector<Keyed> plain = WithIds(keys);
    PlainQuickSort(plain);
    EXPECT_EQ(sorted, plain);

    // Only a side of the first partition as long as the cut-off leaves the main thread.
    if (!keys.empty()) {
        const auto below = std::count_if(keys.begin(), keys.end(), [&](int32_t k) { return k < keys[0]; });
        const auto above = std::count_if(keys.begin(), keys.end(), [&](int32_t k) { return k > keys[0]; });
        EXPECT_EQ(offMainThread.load(), std::max(below, above) >= Cutoff);
    }
}

// Sorted and pipe-shaped inputs are the pivot's worst case (one range nested per element), so they are
// only a little longer than the cut-off: one nested task per element above it, then a quadratic pass on
// one thread.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ThreadedQuickSortShapes,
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
                    Shape{"ShortFewDistinct", [] { return RandomValues(Cutoff - 1, 3, 10); }},
                    Shape{"Sorted", [] { return Ramp(Cutoff + 1000, 1); }},
                    Shape{"Reversed", [] { return Ramp(Cutoff + 1000, -1); }},
                    Shape{"OrganPipe",
                          [] {
                              std::vector<int32_t> values = Ramp(Cutoff, 1);
                              std::vector<int32_t> down = Ramp(2 * Cutoff, -1);
                              for (int32_t& v : down)
                                  v += Cutoff - 1;
                              values.insert(values.end(), down.begin(), down.end());
                              return values;
                          }},
                    Shape{"AllEqual", [] { return std::vector<int32_t>(20000, 7); }},
                    Shape{"FewDistinct", [] { return RandomValues(100000, 3, 11); }},
                    Shape{"ManyDuplicates", [] { return RandomValues(100000, 500, 12); }},
                    Shape{"FewCopiesEach", [] { return RandomValues(100000, 1 << 15, 14); }},
                    Shape{"Random", [] { return RandomValues(100000, 1 << 30, 13); }}),
    [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST(ThreadedQuickSort, ShortListsAreSortedAtOnceAndLongSidesGoThroughThePool) {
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

    List<int32_t> justShort = ToList(RandomValues(Cutoff - 1, 1000, 4));
    Task<void> sortShort = ThreadedQuickSort::ParallelQuickSort(justShort, comparer);
    EXPECT_TRUE(sortShort.IsCompleted());
    EXPECT_TRUE(std::is_sorted(justShort.data, justShort.data + justShort.length));
    EXPECT_FALSE(offMainThread.load());

    // The smallest first: the first partition leaves a side of the cut-off's length, which needs the trip
    // through the pool and back in a later frame.
    std::vector<int32_t> values = RandomValues(Cutoff, 1000, 5);
    values.insert(values.begin(), -1001);
    List<int32_t> justLong = ToList(values);
    Task<void> sortLong = ThreadedQuickSort::ParallelQuickSort(justLong, comparer);
    EXPECT_FALSE(sortLong.IsCompleted());
    RunToEnd(driver, sortLong);
    EXPECT_TRUE(std::is_sorted(justLong.data, justLong.data + justLong.length));
    EXPECT_TRUE(offMainThread.load());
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

// The result must be ordered by the comparer and hold every payload once.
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

// Fails at its `throwAt`-th call, counting only the calls of one kind of thread.
struct ThrowingComparer {
    std::atomic<int64_t>* calls;
    int64_t throwAt;
    bool onWorker;
    int Compare(int32_t a, int32_t b) const {
        if (Orvane::Engine::IsMainThread() != onWorker && calls->fetch_add(1) + 1 == throwAt)
            throw std::runtime_error("comparer failed");
        return Ascending{}.Compare(a, b);
    }
};

TEST(ThreadedQuickSort, ComparerFailureReachesTheCallerAndLosesNoElement) {
    struct Case {
        int64_t throwAt;
        bool onWorker;
    };
    // The first call on the main thread; the first on a worker, in a side's partition; a late one on a
    // worker, after the partitions there, in a short range sorted where it was split.
    for (const Case c : {Case{1, false}, Case{1, true}, Case{100000, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.throwAt << (c.onWorker ? " on a worker" : " on the main thread"));
        FrameDriver driver;
        const std::vector<int32_t> input = RandomValues(10000, 1000, 31);
        List<int32_t> list = ToList(input);
        std::atomic<int64_t> calls{0};

        Task<void> sort =
            ThreadedQuickSort::ParallelQuickSort(list, ThrowingComparer{&calls, c.throwAt, c.onWorker});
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
