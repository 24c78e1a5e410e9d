/*
 * Checks a queue that hands out its smallest element first and keeps its elements in a List,
 * reachable as queue.data. Tests enqueue values out of order, then drain the queue while Count is
 * above zero and compare what came out. Changing an element in place bypasses the ordering, so
 * Sort has to run before the queue is used again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Utils/PriorityQueue.h"

using namespace Orvane::Core;

TEST(PriorityQueue, HandsOutTheSmallestFirst) {
    PriorityQueue<int32_t> queue;
    for (int32_t v : {5, 1, 3})
        Enqueue(queue, v);
    std::vector<int32_t> out;
    while (Count(queue) > 0)
        out.push_back(Dequeue(queue));
    EXPECT_EQ(out, (std::vector<int32_t>{1, 3, 5}));

    Enqueue(queue, 2);
    Enqueue(queue, 1);
    // Peek leaves the element queued, so the count below is still 2.
    EXPECT_EQ(Peek(queue), 1);
    EXPECT_EQ(Count(queue), 2);
}

TEST(PriorityQueue, ContainsLooksOnlyAtQueuedElements) {
    PriorityQueue<int32_t> queue;
    for (int32_t v : {4, 5, 6, 7})
        Enqueue(queue, v);
    Dequeue(queue);
    EXPECT_GT(queue.data.capacity, Count(queue));  // spare slots hold the default value 0
    EXPECT_FALSE(Contains(queue, 0));
    EXPECT_TRUE(Contains(queue, 6));
    EXPECT_FALSE(Contains(queue, 4));
}

TEST(PriorityQueue, ClearThenReuse) {
    PriorityQueue<std::string> queue;
    for (const char* v : {"heist", "gym", "lab", "mansion"})
        Enqueue(queue, v);
    Clear(queue);
    EXPECT_EQ(Count(queue), 0);
    Enqueue(queue, "b");
    Enqueue(queue, "a");
    EXPECT_EQ(Dequeue(queue), "a");
    EXPECT_EQ(Dequeue(queue), "b");
    EXPECT_EQ(Count(queue), 0);
}

namespace {
// Ordered by cost only, so two upgrades of equal cost tie.
struct Upgrade {
    int32_t cost = 0;
    int32_t id = 0;
    bool operator<(const Upgrade& other) const { return cost < other.cost; }
    // Equality compares cost and id, unlike the ordering, so Contains can tell apart two upgrades
    // that tie.
    bool operator==(const Upgrade& other) const = default;
};
}  // namespace

TEST(PriorityQueue, TiesComeOutTogetherInAnyOrder) {
    PriorityQueue<Upgrade> queue;
    const std::vector<Upgrade> upgrades{{20, 1}, {10, 2}, {20, 3}, {10, 4}, {30, 5}, {10, 6}};
    for (const Upgrade& u : upgrades)
        Enqueue(queue, u);
    std::vector<Upgrade> out;
    while (Count(queue) > 0)
        out.push_back(Dequeue(queue));
    ASSERT_EQ(out.size(), upgrades.size());
    // Uses the cost ordering, so 10, 10, 10, 20, 20, 30 passes whichever ids come first within a
    // tie.
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
    std::vector<int32_t> ids;
    for (const Upgrade& u : out)
        ids.push_back(u.id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));  // each exactly once, whatever the tie order
}

TEST(PriorityQueue, SortAfterChangingElementsInPlace) {
    PriorityQueue<Upgrade> queue;
    for (const Upgrade& u : {Upgrade{1, 1}, Upgrade{2, 2}, Upgrade{3, 3}})
        Enqueue(queue, u);
    // Raises the cost of id 1 from 1 to 9 behind the queue's back; after Sort the smallest is id 2
    // with cost 2.
    queue.data.data[0].cost = 9;
    Sort(queue);
    EXPECT_EQ(Peek(queue).id, 2);
    EXPECT_TRUE(Contains(queue, Upgrade{9, 1}));
}
