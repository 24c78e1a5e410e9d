/*
 * Checks a set of ints that keeps its members in slots, so walks and copies follow insertion order
 * until a freed slot is reused. The free functions Add and Remove report whether they changed
 * anything. Negative and extreme members must behave like others.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Core/Utils/IntHashSet.h"

using namespace Orvane::Core;

namespace {
std::vector<int32_t> Walk(const IntHashSet& set) {
    std::vector<int32_t> members;
    for (auto e = set.GetEnumerator(); e.MoveNext();)
        members.push_back(e.Current());
    return members;
}
std::vector<int32_t> Copied(const IntHashSet& set) {
    // Sized to the member count and filled with -999, so a place that CopyTo leaves out shows up.
    std::vector<int32_t> out(set.length, -999);
    CopyTo(set, out);
    return out;
}
}  // namespace

TEST(IntHashSet, AddRemoveHas) {
    IntHashSet set;
    EXPECT_EQ(set.capacity, 4);
    EXPECT_TRUE(Add(set, 1));
    EXPECT_TRUE(Add(set, 2));
    EXPECT_TRUE(Add(set, 3));
    EXPECT_FALSE(Add(set, 2));
    EXPECT_EQ(set.length, 3);
    EXPECT_EQ(Copied(set), (std::vector<int32_t>{1, 2, 3}));

    EXPECT_TRUE(Remove(set, 2));
    EXPECT_FALSE(Remove(set, 2));
    EXPECT_FALSE(Has(set, 2));
    EXPECT_TRUE(Add(set, 9));  // takes the freed slot, so it walks in 2's place
    EXPECT_EQ(Walk(set), (std::vector<int32_t>{1, 9, 3}));

    Clear(set);
    for (int32_t v : {1, 2, 3, 9})
        EXPECT_FALSE(Has(set, v));
    EXPECT_EQ(set.length, 0);
    EXPECT_EQ(set.capacity, 4);
    EXPECT_TRUE(Walk(set).empty());
}

TEST(IntHashSet, EveryMemberIsWalkedAndCopiedWhateverItsValue) {
    const std::vector<int32_t> members{-1, INT_MAX, 0, INT_MIN, -2, 5, -123456789, 21};
    // Starts at capacity 4, so the eight members also test that growth keeps the walk order.
    IntHashSet set(0);
    for (int32_t m : members)
        ASSERT_TRUE(Add(set, m));
    EXPECT_EQ(set.capacity, 16);  // grew once on the fifth member
    for (int32_t m : members)
        EXPECT_TRUE(Has(set, m)) << m;
    EXPECT_EQ(Walk(set), members);
    EXPECT_EQ(Copied(set), members);
    std::vector<int32_t> ranged;
    for (int32_t m : set)
        ranged.push_back(m);
    EXPECT_EQ(ranged, members);

    EXPECT_TRUE(Remove(set, INT_MIN));
    EXPECT_TRUE(Remove(set, -1));
    // Removing from the first slot and the middle leaves gaps that the walk skips; the remaining
    // members do not move.
    EXPECT_EQ(Walk(set), (std::vector<int32_t>{INT_MAX, 0, -2, 5, -123456789, 21}));
}
