/*
 * Checks a hash map with int keys that stores entries in numbered slots and links the slots of a
 * bucket into chains. Callers may hold on to slot numbers, so much here pins down which slot an
 * entry gets: freed ones first, then the next unused one, and the same number after growth. The
 * tests read the map's fields directly as well as through the free functions. Others cover walks
 * and copies with extreme keys, clearing, moving, allocation once grown, and the capacity limit.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Utils/IntHashMap.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"

using namespace Orvane::Core;
using Orvane::Tests::AllocationScope;

namespace {
// Walking yields slot numbers, not keys or values, in ascending slot order.
std::vector<int32_t> Slots(const IntHashMap<int32_t>& map) {
    std::vector<int32_t> slots;
    for (auto e = map.GetEnumerator(); e.MoveNext();)
        slots.push_back(e.Current());
    return slots;
}

// The value of each key is the key times ten (wrapping), so a value tells which key wrote it.
int32_t ValueOf(int32_t key) {
    // Multiplied as unsigned because signed overflow is undefined; INT_MIN times ten wraps to 0.
    return static_cast<int32_t>(static_cast<uint32_t>(key) * 10u);
}

// Adds a key that must be new and returns its slot. A present key fails the check and yields -1.
int32_t Put(IntHashMap<int32_t>& map, int32_t key) {
    int32_t slot = -1;
    EXPECT_TRUE(Add(map, key, ValueOf(key), slot)) << key;
    return slot;
}

// Slots of a bucket's chain, first to last.
std::vector<int32_t> Chain(const IntHashMap<int32_t>& map, int32_t bucket) {
    std::vector<int32_t> chain;
    // Buckets store the slot number plus one, so 0 means an empty bucket, while next holds a plain
    // slot number and a negative one ends the chain.
    for (int32_t s = map.buckets[bucket] - 1; s >= 0; s = map.slots[s].next)
        chain.push_back(s);
    return chain;
}
}  // namespace

TEST(IntHashMap, CapacityRequestsRoundToPowersOfFour) {
    struct Case {
        int32_t requested, capacity;
    };
    // A map holds one more than the table entry for the request: 3 fits entry 3 and gives 4, while
    // 4 needs entry 15 and gives 16. The power of two lets capacityMinusOne serve as a bit mask.
    for (const Case c : {Case{-3, 4}, Case{0, 4}, Case{3, 4}, Case{4, 16}, Case{15, 16}, Case{16, 64}}) {
        IntHashMap<int32_t> map(c.requested);
        EXPECT_EQ(map.capacity, c.capacity) << c.requested;
        EXPECT_EQ(map.capacityMinusOne, c.capacity - 1);
        EXPECT_EQ(map.lastIndex, 0);
        EXPECT_EQ(map.freeIndex, -1);
    }
}

TEST(IntHashMap, GrowsFourfoldOnlyWhenEverySlotIsInUse) {
    IntHashMap<int32_t> map(0);
    for (int32_t key = 0; key < 4; ++key)
        Put(map, key);
    EXPECT_EQ(map.capacity, 4);

    int32_t value, slot;
    ASSERT_TRUE(Remove(map, 1, value, slot));
    Put(map, 100);  // a free slot exists: no growth
    EXPECT_EQ(map.capacity, 4);

    Put(map, 4);  // the fifth entry
    EXPECT_EQ(map.capacity, 16);
    // Five entries plus these eleven fill all 16 slots, and a full map must not have grown yet.
    for (int32_t key = 5; key < 16; ++key)
        Put(map, key);
    EXPECT_EQ(map.capacity, 16);
    Put(map, 16);  // the seventeenth
    EXPECT_EQ(map.capacity, 64);
    EXPECT_EQ(map.capacityMinusOne, 63);
}

TEST(IntHashMap, SlotIndicesSurviveGrowth) {
    std::mt19937 random(7);
    IntHashMap<int32_t> map(0);
    std::map<int32_t, int32_t> slotOf;
    // The map grows through 4, 16, 64 and 256 to 1024 on the way to 300 entries, so the slots
    // recorded early have to survive several rebuilds.
    while (slotOf.size() < 300) {
        const int32_t key = static_cast<int32_t>(random());
        // Put expects new keys, so a repeated random number is skipped.
        if (slotOf.count(key))
            continue;
        slotOf[key] = Put(map, key);
    }
    EXPECT_EQ(map.capacity, 1024);
    for (const auto& [key, slot] : slotOf) {
        EXPECT_EQ(TryGetIndex(map, key), slot);
        EXPECT_EQ(GetKeyByIndex(map, slot), key);
        EXPECT_EQ(GetValueByIndex(map, slot), ValueOf(key));
    }
}

TEST(IntHashMap, ChainsPutNewEntriesFirstAndGrowthOrdersThemDescending) {
    IntHashMap<int32_t> map(15);
    const int32_t slot5 = Put(map, 5);
    const int32_t slot21 = Put(map, 21);  // same bucket as 5 under 16 buckets
    EXPECT_EQ(Chain(map, 5), (std::vector<int32_t>{slot21, slot5}));

    IntHashMap<int32_t> grown(0);
    for (int32_t key : {64, 0, 128, 1})
        Put(grown, key);  // slots 0..3; 64, 0 and 128 share bucket 0
    EXPECT_EQ(Chain(grown, 0), (std::vector<int32_t>{2, 1, 0}));
    int32_t value, slot;
    // Frees slot 1 in the middle of the chain, leaving 2 then 0.
    Remove(grown, 0, value, slot);
    Put(grown, 192);  // reuses slot 1, goes first in its chain
    EXPECT_EQ(Chain(grown, 0), (std::vector<int32_t>{1, 2, 0}));
    Put(grown, 2);  // grows to 16 buckets; 64, 128 and 192 still share bucket 0
    // Growth links the slots again in ascending order, each at the head of its chain, so the
    // highest slot ends up first and the earlier order 1, 2, 0 is lost. Slot numbers stay; chain
    // order may not be relied on.
    EXPECT_EQ(Chain(grown, 0), (std::vector<int32_t>{2, 1, 0}));
}

TEST(IntHashMap, FreedSlotsAreReusedLastInFirstOut) {
    IntHashMap<int32_t> map(15);
    for (int32_t key : {0, 1, 2, 3, 4})
        Put(map, key);
    int32_t value, slot;
    ASSERT_TRUE(Remove(map, 2, value, slot));
    EXPECT_EQ(value, ValueOf(2));
    EXPECT_EQ(slot, 2);
    // Key 9 takes slot 2, so the walk shows the same slot numbers as before although the entry
    // behind one of them changed.
    EXPECT_EQ(Put(map, 9), 2);
    EXPECT_EQ(Slots(map), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(GetValueByIndex(map, 2), ValueOf(9));

    Remove(map, 1, value);
    Remove(map, 3, value);
    // Key 3 was removed last, so its slot is handed out first, then slot 1.
    EXPECT_EQ(Put(map, 30), 3);
    EXPECT_EQ(Put(map, 31), 1);
    EXPECT_EQ(Put(map, 32), 5);  // free list used up: the next unused slot
}

TEST(IntHashMap, AnEmptiedMapStartsOverFromSlotZero) {
    IntHashMap<int32_t> map(15);
    for (int32_t key : {7, 8, 9})
        Put(map, key);
    int32_t value;
    // Key 9 in slot 2 goes last, so a plain free list would hand out slot 2 next. Removing the
    // last entry resets the list instead, and the next key gets slot 0.
    for (int32_t key : {8, 7, 9})
        Remove(map, key, value);
    EXPECT_EQ(map.length, 0);
    EXPECT_EQ(map.lastIndex, 0);
    EXPECT_EQ(map.freeIndex, -1);
    EXPECT_TRUE(Slots(map).empty());
    EXPECT_EQ(Put(map, 11), 0);
    EXPECT_EQ(Slots(map), std::vector<int32_t>{0});
}

TEST(IntHashMap, AddKeepsAPresentKeyAndSetReplacesIt) {
    IntHashMap<std::string> map(0);
    int32_t slot = -5;
    ASSERT_TRUE(Add(map, 7, "seven", slot));
    EXPECT_EQ(GetKeyByIndex(map, slot), 7);
    const int32_t first = slot;
    // A refused Add reports slot -1, not the slot of the present key.
    EXPECT_FALSE(Add(map, 7, "other", slot));
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(GetValueByKey(map, 7), "seven");

    Set(map, 7, "replaced", slot);
    EXPECT_EQ(slot, first);
    EXPECT_EQ(GetValueByKey(map, 7), "replaced");
    Set(map, 8, "eight", slot);
    EXPECT_EQ(TryGetIndex(map, 8), slot);

    // The value comes back by reference, so changing it changes the map without a lookup by key.
    // Later growth replaces the array, so such a reference must not be kept across an insertion.
    GetValueByIndex(map, first) += "!";
    EXPECT_EQ(GetValueByKey(map, 7), "replaced!");
}

TEST(IntHashMap, AbsentKeysGiveDefaults) {
    IntHashMap<std::string> map(0);
    int32_t slot;
    Add(map, 1, "one", slot);
    // Starts with old text to show that a failed lookup overwrites the output with a default
    // value.
    std::string value = "stale";
    EXPECT_FALSE(TryGetValue(map, 2, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(GetValueByKey(map, 2), "");
    EXPECT_EQ(TryGetIndex(map, 2), -1);
    EXPECT_FALSE(Has(map, 2));
    value = "stale";
    int32_t idx = 5;
    EXPECT_FALSE(Remove(map, 2, value, idx));
    EXPECT_EQ(value, "");
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(map.length, 1);
}

// Keyed bins use 32-bit string hashes as keys, about half of them negative: every entry must show up
// in walks and copies whatever its key, extremes included.
TEST(IntHashMap, EveryEntryIsWalkedAndCopiedWhateverItsKey) {
    const std::vector<std::vector<int32_t>> keySets{
        {-1, -2},
        {INT_MIN, INT_MAX},
        {0, -1, 1, INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX - 1},
        {-1261564850, 720978296, 51037994, -756893933, -9999999},
    };
    for (const std::vector<int32_t>& keys : keySets) {
        IntHashMap<int32_t> map(0);
        std::vector<int32_t> slots, values;
        for (int32_t key : keys) {
            slots.push_back(Put(map, key));
            values.push_back(ValueOf(key));
        }
        for (int32_t key : keys) {
            int32_t value = 0;
            EXPECT_TRUE(TryGetValue(map, key, value)) << key;
            EXPECT_EQ(value, ValueOf(key));
            EXPECT_EQ(GetKeyByIndex(map, TryGetIndex(map, key)), key);
        }
        // Nothing was removed, so the walk must match insertion order, and the copy below must
        // follow it.
        EXPECT_EQ(Slots(map), slots);
        // Filled with -7 beforehand, so an entry that CopyTo misses stands out.
        std::vector<int32_t> copied(map.length, -7);
        CopyTo(map, std::span(copied));
        EXPECT_EQ(copied, values);

        int32_t slot;
        Set(map, keys[0], 42, slot);
        EXPECT_EQ(GetValueByKey(map, keys[0]), 42);
        int32_t removed;
        ASSERT_TRUE(Remove(map, keys.back(), removed));
        EXPECT_FALSE(Has(map, keys.back()));
        // The last key sits in the highest slot, so removing it shortens the expected walk by its
        // final element.
        slots.pop_back();
        EXPECT_EQ(Slots(map), slots);
    }
}

TEST(IntHashMap, WalksSkipOnlyFreedSlots) {
    IntHashMap<int32_t> map(0);
    for (int32_t key : {-5, 6, -7, 8, INT_MIN, 10})
        Put(map, key);
    int32_t value;
    Remove(map, 6, value);
    Remove(map, INT_MIN, value);
    // The six keys took slots 0 to 5; removing 6 and INT_MIN frees slots 1 and 4, and the others
    // keep their place.
    EXPECT_EQ(Slots(map), (std::vector<int32_t>{0, 2, 3, 5}));
    std::vector<int32_t> ranged;
    for (int32_t slot : map)
        ranged.push_back(slot);
    EXPECT_EQ(ranged, Slots(map));
    std::vector<int32_t> copied(map.length);
    CopyTo(map, std::span(copied));
    EXPECT_EQ(copied, (std::vector<int32_t>{ValueOf(-5), ValueOf(-7), ValueOf(8), ValueOf(10)}));

    auto e = map.GetEnumerator();
    while (e.MoveNext()) {
    }
    // A finished enumerator parks one past lastIndex with current set back to 0. Since 0 is also a
    // valid slot, Current has a meaning just after MoveNext returned true.
    EXPECT_EQ(e.index, map.lastIndex + 1);
    EXPECT_EQ(e.current, 0);
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 0);
}

TEST(IntHashMap, ClearKeepsTheCapacity) {
    IntHashMap<std::string> never(0);
    Clear(never);
    EXPECT_EQ(never.capacity, 4);
    EXPECT_EQ(never.length, 0);

    IntHashMap<std::string> map(0);
    int32_t slot;
    // Twenty entries need 64 slots, and Clear has to keep that size.
    for (int32_t key = -10; key < 10; ++key)
        Add(map, key, std::to_string(key), slot);
    Clear(map);
    EXPECT_EQ(map.capacity, 64);
    EXPECT_EQ(map.length, 0);
    for (int32_t key = -10; key < 10; ++key)
        EXPECT_FALSE(Has(map, key));
    // Clear must also empty the stored strings over the whole array, so a cleared map does not
    // hold on to old values.
    for (int32_t i = 0; i < map.capacity; ++i)
        EXPECT_EQ(map.data[i], "");
    Add(map, 3, "three", slot);
    EXPECT_EQ(slot, 0);
}

TEST(IntHashMap, NonTrivialValuesThroughGrowthAndRemoval) {
    IntHashMap<std::string> map(0);
    int32_t slot;
    // The strings are long enough to need memory of their own, so a value lost or copied wrongly
    // during growth would show.
    for (int32_t key = 0; key < 4; ++key)
        Add(map, key, "value number " + std::to_string(key) + " on the heap", slot);
    // The value passed in lives in the map's own array, which the fifth insertion replaces.
    ASSERT_TRUE(Add(map, 4, GetValueByIndex(map, 1), slot));
    // Confirms that this Add really replaced the array while its argument still referred into the
    // old one.
    EXPECT_EQ(map.capacity, 16);
    EXPECT_EQ(GetValueByKey(map, 4), "value number 1 on the heap");
    std::string removed;
    ASSERT_TRUE(Remove(map, 2, removed));
    EXPECT_EQ(removed, "value number 2 on the heap");
}

TEST(IntHashMap, AMovedFromMapIsEmptyAndGrowsAgain) {
    IntHashMap<int32_t> map(0);
    Put(map, 1);
    IntHashMap<int32_t> taken(std::move(map));
    EXPECT_TRUE(Has(taken, 1));
    EXPECT_FALSE(Has(map, 1));  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(map.length, 0);
    EXPECT_TRUE(Slots(map).empty());
    // A moved-from map must still accept Clear and new entries; it starts again at slot 0 with
    // capacity 4.
    Clear(map);
    EXPECT_EQ(Put(map, 2), 0);
    EXPECT_EQ(map.capacity, 4);
    // Move assignment replaces the old content, so key 2 is gone afterwards.
    map = std::move(taken);
    EXPECT_TRUE(Has(map, 1));
    EXPECT_FALSE(Has(map, 2));
}

TEST(IntHashMap, NothingAllocatesOnceGrown) {
    IntHashMap<int32_t> map(0);
    for (int32_t key = 0; key < 1024; ++key)
        Put(map, key * 7919);
    int32_t value, slot;
    // Emptied but fully grown: the 1024 slots are what the counted rounds below have to manage
    // with.
    for (int32_t key = 0; key < 1024; ++key)
        Remove(map, key * 7919, value);
    AllocationScope allocations;
    for (int round = 0; round < 5; ++round) {
        for (int32_t key = 0; key < 1024; ++key)
            Set(map, -key * 7919, key, slot);
        int64_t sum = 0;
        for (auto e = map.GetEnumerator(); e.MoveNext();)
            sum += GetValueByIndex(map, e.Current());
        // The values are 0 to 1023, so a skipped or doubled entry changes the sum.
        EXPECT_EQ(sum, 1023 * 1024 / 2);
        for (int32_t key = 0; key < 1024; key += 2) {
            EXPECT_TRUE(TryGetValue(map, -key * 7919, value));
            Remove(map, -key * 7919, value, slot);
        }
        // These 512 keys replace the ones just removed. The extra -1 keeps them apart from the
        // remaining multiples of 7919, so the map fills up to exactly 1024 and has no reason to
        // grow.
        for (int32_t key = 0; key < 1024; key += 2)
            Add(map, -key * 7919 - 1, key, slot);
        Clear(map);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(map.capacity, 1024);
}

TEST(IntHashMap, GrowingPastTheLargestCapacityThrowsAndChangesNothing) {
    IntHashMap<int32_t> map(4194303);
    ASSERT_EQ(map.capacity, 4194304);
    int32_t slot = 5;
    // Fills every slot, so the next new key has to ask for a capacity above the last table entry.
    for (int32_t key = 0; key < map.capacity; ++key)
        ASSERT_TRUE(Add(map, key, key, slot));
    Orvane::Tests::LogCapture log;
    EXPECT_THROW(Add(map, -1, 9, slot), std::length_error);
    EXPECT_EQ(map.length, 4194304);
    EXPECT_EQ(map.capacity, 4194304);
    EXPECT_EQ(map.lastIndex, 4194304);
    EXPECT_FALSE(Has(map, -1));
    // The last key is still found in its own slot, so the failed growth left the chains usable.
    EXPECT_EQ(TryGetIndex(map, 4194303), 4194303);
    EXPECT_FALSE(Add(map, 17, 1, slot));  // present keys still answer without growing
}
