/*
 * Checks that rented lists are reused, emptied and given back exactly once. ListPool hands out an
 * owner that the caller must Release, while HandledListPool wraps the list in a PoolHandle that
 * returns it on Dispose, destruction or move assignment. Each keeps its own idle lists, and
 * ToFastList draws on the handled one.
 */
#include "Core/Pools/ListPool.h"

#include <gtest/gtest.h>

#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"

using namespace Orvane::Core;
using Orvane::Engine::LogLevel;
using Orvane::Tests::AllocationScope;
using Orvane::Tests::LogCapture;

namespace {

// The pools are process-wide caches, one per element type: tests that count a pool's lists use element
// types of their own, so that what other tests left idle does not count.
enum class Reused : int {};
enum class GivenBack : int {};
enum class Replaced : int {};

TEST(ListPool, ARentedListIsEmptyAndKeepsTheCapacityItGrewTo) {
    auto list = ListPool<std::string>::Rent();
    EXPECT_EQ(list->length, 0);
    // Expects a list that has never grown, so no earlier test in the process may leave a grown
    // list of strings idle.
    EXPECT_EQ(list->capacity, 3);
    for (int i = 0; i < 40; ++i)
        Add(*list, "entry " + std::to_string(i));
    const int32_t grown = list->capacity;
    List<std::string>* same = list.get();
    ListPool<std::string>::Release(std::move(list));
    // The pointer stays usable because the pool now owns the list. Slot 0 held "entry 0" and its
    // storage is kept, so the text has to be cleared, not just the length.
    EXPECT_EQ(same->data[0], "") << "released lists clear their used slots";

    auto again = ListPool<std::string>::Rent();
    EXPECT_EQ(again.get(), same);
    EXPECT_EQ(again->length, 0);
    EXPECT_EQ(again->capacity, grown);
}

TEST(ListPool, ReusesLastInFirstOutAndSeparatesTheTwoPools) {
    auto a = ListPool<Reused>::Rent();
    auto b = ListPool<Reused>::Rent();
    List<Reused>* first = a.get();
    List<Reused>* second = b.get();
    ListPool<Reused>::Release(std::move(a));
    ListPool<Reused>::Release(std::move(b));
    EXPECT_EQ(ListPool<Reused>::pool().instances, 2);

    // Both idle lists belong to ListPool, so the handled pool must not hand out either.
    PoolHandle<Reused> handled = HandledListPool<Reused>::Rent();
    EXPECT_NE(&handled.value(), first);
    EXPECT_NE(&handled.value(), second);
    // The temporary owner does not go back to the pool, so the next Rent reaches first.
    EXPECT_EQ(ListPool<Reused>::Rent().get(), second);
    EXPECT_EQ(ListPool<Reused>::Rent().get(), first);
}

TEST(ListPool, RentingAndReleasingAllocatesNothingOnceWarm) {
    // Leaves one idle list in each pool, enough because a round holds one of each at a time.
    ListPool<int>::Release(ListPool<int>::Rent());
    HandledListPool<int>::Rent().Dispose();
    AllocationScope scope;
    for (int round = 0; round < 100; ++round) {
        auto list = ListPool<int>::Rent();
        Add(*list, round);
        ListPool<int>::Release(std::move(list));
        PoolHandle<int> handle = HandledListPool<int>::Rent();
        // The handle gives its list back at the end of the round. One element fits the initial
        // capacity, so Add never grows the list.
        Add(handle.value(), round);
    }
    EXPECT_EQ(scope.Count(), 0);
}

TEST(PoolHandle, GivesItsListBackOnceWhateverIsDoneWithIt) {
    LogCapture log;
    List<GivenBack>* list = nullptr;
    {
        PoolHandle<GivenBack> handle = HandledListPool<GivenBack>::Rent();
        list = &handle.value();
        Add(*handle, GivenBack{7});
        // Ownership passes to moved, leaving handle empty. The first Dispose returns the list, the
        // second only warns, and neither destructor adds a second return or another warning.
        PoolHandle<GivenBack> moved = std::move(handle);
        moved.Dispose();
        moved.Dispose();
        handle.Dispose();  // moved from: owns nothing, says nothing
    }
    EXPECT_EQ(HandledListPool<GivenBack>::pool().instances, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    PoolHandle<GivenBack> next = HandledListPool<GivenBack>::Rent();
    EXPECT_EQ(&next.value(), list);
    EXPECT_EQ(next->length, 0);
    // next still holds the only list that was idle, so this Rent has to make one.
    PoolHandle<GivenBack> other = HandledListPool<GivenBack>::Rent();
    EXPECT_NE(&other.value(), list) << "one list is never rented twice at a time";
}

TEST(PoolHandle, MoveAssignmentGivesBackTheListItReplaces) {
    PoolHandle<Replaced> target = HandledListPool<Replaced>::Rent();
    List<Replaced>* replaced = &target.value();
    // The new list is rented before the assignment gives the old one back, so the two are distinct
    // and one ends up idle.
    target = HandledListPool<Replaced>::Rent();
    EXPECT_EQ(HandledListPool<Replaced>::pool().instances, 1);
    EXPECT_EQ(HandledListPool<Replaced>::Rent().operator->(), replaced);
}

TEST(ToFastList, FillsInOrderAndGivesTheListBackWhenTheSequenceThrows) {
    const std::vector<int> source{4, 8, 15, 16};
    PoolHandle<int> handle = ArrayHelpers::ToFastList(source);
    ASSERT_EQ(handle->length, 4);
    EXPECT_EQ(ToArray(*handle), source);
    // Returns the list before the count below, so the failing call has an idle one to take.
    handle.Dispose();

    const std::vector<int> bad{1, -1};
    // The view is evaluated lazily: 1 passes and -1 throws only while the rented list is being
    // filled.
    auto checked = bad | std::views::transform([](int value) {
                       if (value < 0)
                           throw std::runtime_error("bad element");
                       return value;
                   });
    const int32_t idle = HandledListPool<int>::pool().instances;
    EXPECT_THROW((void)ArrayHelpers::ToFastList(checked), std::runtime_error);
    // A list lost during unwinding would leave the count one lower.
    EXPECT_EQ(HandledListPool<int>::pool().instances, idle);
}

}  // namespace
