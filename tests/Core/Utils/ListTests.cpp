/*
 * Exercises a growable list through its free functions, with string and integer elements. Tests
 * fill a list with Strings or AddArrayRange, change it, and compare the slots in use, copied out
 * by InUse, with a plain vector. Capacity and spare slots are read straight from the list's
 * fields, because when the array grows and what a freed slot holds are part of the behaviour
 * pinned here. An AllocationScope counts from where it is created, so its position in a test
 * decides what is measured.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Utils/List.h"
#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"

using namespace Orvane::Core;
using Orvane::Tests::AllocationScope;

namespace {

// Leaves the spare slots out, so a wrong length fails a comparison just as wrong content does. The
// copy allocates, so take it after reading an allocation count.
template <class T, class E>
std::vector<T> InUse(const List<T, E>& list) {
    return std::vector<T>(list.data, list.data + list.length);
}

// Adds by value, which doubles a list that is already full. Three strings therefore leave it at 3
// of 3 and four give a capacity of 6; later tests depend on these states.
List<std::string> Strings(std::initializer_list<const char*> values) {
    List<std::string> list;
    for (const char* v : values)
        Add(list, std::string(v));
    return list;
}

enum class Op { Value, Reserve, Ref, Range1, Range3, Range10 };

void Apply(List<int32_t>& list, Op op) {
    int32_t value = 7;
    const std::array<int32_t, 10> ten{};
    switch (op) {
        case Op::Value:
            Add(list, value);
            break;
        case Op::Reserve: {
            // Claiming the last free slot already doubles the array, so data has to be read after
            // Add returns.
            const int32_t index = Add(list);
            list.data[index] = value;
            break;
        }
        case Op::Ref:
            Add(list, std::ref(value));
            break;
        case Op::Range1:
            AddArrayRange(list, std::span(ten).first(1));
            break;
        case Op::Range3:
            AddArrayRange(list, std::span(ten).first(3));
            break;
        case Op::Range10:
            AddArrayRange(list, ten);
            break;
    }
}

}  // namespace

TEST(List, GrowthRulesOfEachAddition) {
    struct Case {
        const char* name;
        std::vector<Op> ops;
        // Needs one entry per op, as the loop indexes both vectors with the same i.
        std::vector<int32_t> capacityAfterEach;
    };
    using enum Op;
    // From capacity 3, adding by value fills 3 of 3 and doubles on the fourth element, while
    // reserving and adding by reference double on the third. A range doubles until the total fits:
    // 2 + 10 needs 12, so 3 becomes 6, then 12, and 12 of 12 is left full.
    const Case cases[] = {
        {"by value doubles before writing into a full list", {Value, Value, Value, Value}, {3, 3, 3, 6}},
        {"reserving doubles as soon as the list fills", {Reserve, Reserve, Reserve}, {3, 3, 6}},
        {"by reference doubles as soon as the list fills", {Ref, Ref, Ref}, {3, 3, 6}},
        {"reserving on a list left full by value", {Value, Value, Value, Reserve}, {3, 3, 3, 6}},
        {"by reference on a list left full by value", {Value, Value, Value, Ref}, {3, 3, 3, 6}},
        {"by reference on a list left full by a range", {Range3, Ref}, {3, 6}},
        {"a range that fits exactly does not grow", {Value, Value, Range1}, {3, 3, 3}},
        {"a range doubles repeatedly", {Value, Value, Range10}, {3, 3, 12}},
        {"a range doubles at least once", {Value, Value, Range3}, {3, 3, 6}},
        {"by value after a range filled the list", {Range3, Range3, Value}, {3, 6, 12}},
    };
    for (const Case& c : cases) {
        List<int32_t> list;
        for (size_t i = 0; i < c.ops.size(); ++i) {
            Apply(list, c.ops[i]);
            EXPECT_EQ(list.capacity, c.capacityAfterEach[i]) << c.name << ", step " << i;
        }
    }
}

TEST(List, ARangeAppendReallocatesOnce) {
    List<int32_t> list;
    Add(list, 1);
    Add(list, 2);
    const std::vector<int32_t> ten{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    AllocationScope allocations;
    AddArrayRange(list, ten);
    // The doublings from 3 to 6 to 12 cost one array, so the final size is settled before
    // allocating. The source vector was built before the scope opened and is not counted.
    EXPECT_EQ(allocations.Count(), 1);
    EXPECT_EQ(list.capacity, 12);
    EXPECT_EQ(InUse(list), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(List, AListWithoutArrayAllocatesOnlyOnItsFirstAdditionAndThenGrowsAsUsual) {
    Orvane::Tests::AllocationScope allocations;
    List<std::string> list(ListWithoutArray);
    // Read before capacities is filled, since that vector allocates too.
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(list.capacity, 0);
    std::vector<int32_t> capacities;
    for (const char* text : {"a", "b", "c", "d"}) {
        Add(list, std::string(text));
        capacities.push_back(list.capacity);
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{3, 3, 3, 6}));
    EXPECT_EQ(list.data[3], "d");
    const List<std::string> empty(ListWithoutArray);
    List<std::string> copied(empty);
    Add(copied, std::string("e"));
    EXPECT_EQ(copied.length, 1);
    EXPECT_EQ(copied.data[0], "e");
}

TEST(List, CapacityRequestsRoundUpToTheTable) {
    struct Case {
        int32_t requested, capacity;
    };
    // Requests of 3 or less, the negative one included, give 3; 4 and 10 both give 15, and 16
    // gives 63.
    for (const Case c : {Case{-5, 3}, Case{0, 3}, Case{3, 3}, Case{4, 15}, Case{10, 15}, Case{16, 63}}) {
        const List<int32_t> list(c.requested);
        EXPECT_EQ(list.capacity, c.capacity) << c.requested;
        EXPECT_EQ(list.length, 0);
    }
    EXPECT_EQ(List<int32_t>().capacity, 3);

    // Has to exist before the throwing constructor runs, which also logs the error.
    Orvane::Tests::LogCapture log;
    EXPECT_THROW(List<int32_t>(4194304), std::length_error);
    EXPECT_EQ(log.Texts(Orvane::Engine::LogLevel::Error), std::vector<std::string>{"Capacity is too big"});
}

TEST(List, AppendingAListToItselfDoublesItsContent) {
    List<std::string> grows = Strings({"a", "b"});  // capacity 3: the copy goes through a reallocation
    // Source and target are the same list. Since 2 + 2 exceeds 3, the array is replaced during the
    // append, and the source length must be the 2 from before it.
    AddListRange(grows, grows);
    EXPECT_EQ(InUse(grows), (std::vector<std::string>{"a", "b", "a", "b"}));

    List<std::string> fits(15);
    Add(fits, std::string("a"));
    Add(fits, std::string("b"));
    AddArrayRange(fits, fits);
    EXPECT_EQ(InUse(fits), (std::vector<std::string>{"a", "b", "a", "b"}));

    List<std::string> empty;
    AddListRange(empty, empty);
    EXPECT_EQ(empty.length, 0);
}

TEST(List, ArrayRangeTakesElementsThatConvert) {
    struct Base {
        int id;
    };
    struct Derived : Base {};
    Derived a{{1}}, b{{2}};
    // Derived* and Base* are different types, so each pointer is converted as it is appended.
    Derived* derived[] = {&a, &b};
    List<Base*> list;
    AddArrayRange(list, derived);
    ASSERT_EQ(list.length, 2);
    EXPECT_EQ(list.data[1]->id, 2);
}

TEST(List, AddingAnElementOfTheListItselfSurvivesGrowth) {
    // The elements added below live in the array that growth replaces, so each value must be taken
    // before its old slot goes away.
    List<std::string> list = Strings({"first, long enough to be allocated", "b", "c"});
    Add(list, list.data[0]);  // full: doubles before the write
    Add(list, std::ref(list.data[1]));
    Add(list, std::ref(list.data[0]));  // fills to 6 of 6: doubles
    EXPECT_EQ(list.capacity, 12);
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"first, long enough to be allocated", "b", "c",
                                                     "first, long enough to be allocated", "b",
                                                     "first, long enough to be allocated"}));
}

TEST(List, RemoveAtKeepsOrderAndResetsTheFreedSlot) {
    List<std::string> list = Strings({"a", "b", "c"});
    RemoveAt(list, 0);
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"b", "c"}));
    // Slot 2 is past the length but within the capacity, so it can be read. Shifting down would
    // leave a second "c" there without the reset.
    EXPECT_EQ(list.data[2], "");
    RemoveAt(list, 1);
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"b"}));
    EXPECT_EQ(list.capacity, 3);
}

TEST(List, RemoveAtSwapMovesTheLastElementAndReportsTheMove) {
    using Swap = List<int32_t>::ResultSwap;
    struct Case {
        std::vector<int32_t> content;
        int32_t index;
        bool result;
        Swap swap;
        std::vector<int32_t> after;
    };
    // The swap pair holds the last element's old index, then the index it moved to: removing index
    // 0 of {10, 11, 12} moves 12 from 2 to 0 and gives {2, 0}. Removing the last element reports
    // equal indices. A sole element is removed too, yet the result is false, so false does not
    // mean that the list is unchanged.
    const Case cases[] = {
        {{10}, 0, false, {0, 0}, {}},
        {{10, 11, 12}, 2, true, {2, 2}, {10, 11}},
        {{10, 11, 12}, 0, true, {2, 0}, {12, 11}},
        {{10, 11, 12}, 1, true, {2, 1}, {10, 12}},
        {{10, 11}, 1, true, {1, 1}, {10}},
    };
    for (const Case& c : cases) {
        List<int32_t> list;
        AddArrayRange(list, c.content);
        // No case expects -7, so a call that left the pair unwritten would fail, even where the
        // result is false.
        Swap swap{-7, -7};
        EXPECT_EQ(RemoveAtSwap(list, c.index, swap), c.result);
        EXPECT_EQ(swap, c.swap);
        EXPECT_EQ(InUse(list), c.after);
    }
}

TEST(List, SearchesSeeOnlyTheElementsInUse) {
    List<int32_t> list;
    AddArrayRange(list, std::vector<int32_t>{1, 2, 3});
    List<int32_t>::ResultSwap swap;
    RemoveAtSwap(list, 2, swap);  // the spare slot keeps a stale 3
    // Without the stale 3 the next check would pass even if IndexOf searched the whole capacity.
    ASSERT_EQ(list.data[2], 3);
    EXPECT_EQ(IndexOf(list, 3), -1);
    EXPECT_EQ(IndexOf(list, 0), -1);  // spare slots past the stale copy hold the default
    EXPECT_EQ(IndexOf(list, 2), 1);

    struct IsThree {
        bool Check(int32_t v) const { return v == 3; }
    };
    // A miss must overwrite both 99s, with the default value and -1.
    int32_t found = 99, idx = 99;
    EXPECT_FALSE(Find(list, IsThree{}, found, idx));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(idx, -1);
}

TEST(List, RemoveByValueUsesTheListsComparer) {
    struct IgnoreCase {
        bool operator()(const std::string& a, const std::string& b) const {
            // Sizes are compared first because std::equal reads as many characters from b as a
            // has.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                       return std::tolower(static_cast<unsigned char>(x)) ==
                              std::tolower(static_cast<unsigned char>(y));
                   });
        }
    };
    List<std::string, IgnoreCase> list{IgnoreCase{}};
    for (const char* v : {"Gym", "Heist", "Lab", "HEIST"})
        Add(list, std::string(v));
    EXPECT_EQ(IndexOf(list, "heist"), 1);
    // The comparer passed here replaces the list's own for this call, and neither stored spelling
    // equals "heist" exactly.
    EXPECT_EQ(IndexOf(list, "heist", std::equal_to<std::string>{}), -1);

    Remove(list, "HEIST");  // the first equal element, order of the rest kept
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"Gym", "Lab", "HEIST"}));

    // A value that is not found still overwrites the 5s with {0, 0}. RemoveAtSwap reports the same
    // pair for a sole element, so the pair alone does not tell whether anything was removed.
    List<std::string, IgnoreCase>::ResultSwap swap{5, 5};
    RemoveSwap(list, "mansion", swap);
    EXPECT_EQ(swap, (List<std::string, IgnoreCase>::ResultSwap{0, 0}));
    Remove(list, "mansion");
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"Gym", "Lab", "HEIST"}));

    RemoveSwap(list, "gym", swap);
    EXPECT_EQ(swap, (List<std::string, IgnoreCase>::ResultSwap{2, 0}));
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"HEIST", "Lab"}));
}

TEST(List, ClearResetsTheUsedSlotsAndKeepsTheCapacity) {
    List<std::string> list = Strings({"a", "b", "c", "d"});
    Clear(list);
    EXPECT_EQ(list.length, 0);
    EXPECT_EQ(list.capacity, 6);
    // Runs to the capacity, not the length, to cover the four slots that were used and the two
    // that never were.
    for (int32_t i = 0; i < list.capacity; ++i)
        EXPECT_EQ(list.data[i], "");
    Clear(list);
    EXPECT_EQ(list.capacity, 6);
    Add(list, std::string("e"));
    EXPECT_EQ(InUse(list), std::vector<std::string>{"e"});
}

TEST(List, FindGivesTheFirstMatchAndItsIndex) {
    struct HasId {
        int32_t id;
        bool Check(const std::string& v) const { return v == "id" + std::to_string(id); }
    };
    List<std::string> list = Strings({"id1", "id2", "id3", "id2"});
    std::string value;
    int32_t idx = -5;
    EXPECT_TRUE(Find(list, HasId{2}, value, idx));
    EXPECT_EQ(value, "id2");
    EXPECT_EQ(idx, 1);
    // Both outputs still hold the earlier hit, so this shows that a miss resets them.
    EXPECT_FALSE(Find(list, HasId{4}, value, idx));
    EXPECT_EQ(value, "");
    EXPECT_EQ(idx, -1);
}

TEST(List, SortsAscendingWholeOrARange) {
    List<int32_t> list;
    AddArrayRange(list, std::vector<int32_t>{5, 3, 9, 1, 4});
    // Covers slots 1 to 3: 3, 9, 1 become 1, 3, 9, while the 5 and the 4 stay in place.
    Sort(list, 1, 3);
    EXPECT_EQ(InUse(list), (std::vector<int32_t>{5, 1, 3, 9, 4}));
    Sort(list);
    EXPECT_EQ(InUse(list), (std::vector<int32_t>{1, 3, 4, 5, 9}));
    Sort(list, std::greater<int32_t>{});
    EXPECT_EQ(InUse(list), (std::vector<int32_t>{9, 5, 4, 3, 1}));
    // Five elements grew the array from 3 to 6, so index 5 is its one spare slot. Had it taken
    // part, its 0 would have come first in the ascending sort.
    EXPECT_EQ(list.data[5], 0);  // spare slots untouched
}

TEST(List, EnumeratorFollowsTheCurrentLength) {
    List<int32_t> list;
    AddArrayRange(list, std::vector<int32_t>{1, 2});
    auto e = list.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
    // MoveNext goes by the list's present length, so an element added during the enumeration is
    // still visited.
    Add(list, 3);
    std::vector<int32_t> rest;
    while (e.MoveNext())
        rest.push_back(e.Current());
    EXPECT_EQ(rest, (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(e.MoveNext());  // past the end: nothing changes
    EXPECT_EQ(e.current, 3);
    EXPECT_EQ(e.index, 3);
    e.Reset();
    EXPECT_EQ(e.current, 0);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
}

TEST(List, RangeForSurvivesGrowthInsideTheLoop) {
    List<std::string> list = Strings({"a", "b"});
    std::vector<std::string> seen;
    for (const std::string& s : list) {
        seen.push_back(s);
        // The limit ends a loop that feeds itself: "a" adds "a+", "b" adds "b+", and so on up to 8
        // elements. The array grows from 3 to 6 to 12 meanwhile, so the loop cannot hold on to a
        // position in the old one. After Add, s may refer to the replaced array and must not be
        // read.
        if (list.length < 8)
            Add(list, s + "+");  // grows the array under the loop
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a+", "b+", "a++", "b++", "a+++", "b+++"}));
    // Assigned as a count of characters: GCC 12's optimiser takes `s = "x"` on an element of the grown
    // array for a copy of more than any object can hold (-Wstringop-overflow).
    for (std::string& s : list)
        s.assign(1, 'x');
    EXPECT_EQ(list.data[7], "x");
}

TEST(List, CopiesAreIndependentWithTheSameCapacity) {
    List<std::string> original = Strings({"a", "b", "c", "d"});
    RemoveAt(original, 3);
    List<std::string> copy(original);
    // Capacity is copied as it stands, although three elements would fit in 3.
    EXPECT_EQ(copy.capacity, 6);
    EXPECT_EQ(InUse(copy), (std::vector<std::string>{"a", "b", "c"}));
    for (int32_t i = copy.length; i < copy.capacity; ++i)
        EXPECT_EQ(copy.data[i], "");
    copy.data[0] = "changed";
    EXPECT_EQ(original.data[0], "a");

    List<std::string> assigned;
    assigned = copy;
    EXPECT_EQ(InUse(assigned), InUse(copy));

    // The moved-from list is empty and its next Add gives capacity 3, so it starts over instead of
    // keeping its former 6 slots.
    List<std::string> moved(std::move(copy));
    EXPECT_EQ(InUse(moved), (std::vector<std::string>{"changed", "b", "c"}));
    EXPECT_EQ(copy.length, 0);  // NOLINT(bugprone-use-after-move): a moved-from list stays usable
    Add(copy, std::string("again"));
    EXPECT_EQ(InUse(copy), std::vector<std::string>{"again"});
    EXPECT_EQ(copy.capacity, 3);
}

TEST(List, ToArraySwapAndReservedWrites) {
    List<int32_t> list;
    for (int32_t v : {4, 5, 6}) {
        const int32_t index = Add(list);
        list.data[index] = v;
    }
    Swap(list, 0, 2);
    EXPECT_EQ(ToArray(list), (std::vector<int32_t>{6, 5, 4}));
}

TEST(List, NothingAllocatesOnceGrown) {
    List<int32_t> list;
    // The 100 additions double the capacity from 3 to 192 and Clear keeps it, so the rounds below
    // have room. The scope opens afterwards to leave this growth out.
    for (int32_t i = 0; i < 100; ++i)
        Add(list, i);
    Clear(list);
    struct IsFifty {
        bool Check(int32_t v) const { return v == 50; }
    };
    AllocationScope allocations;
    for (int round = 0; round < 10; ++round) {
        for (int32_t i = 0; i < 100; ++i)
            Add(list, i);
        int32_t sum = 0;
        for (auto e = list.GetEnumerator(); e.MoveNext();)
            sum += e.Current();
        int32_t value, idx;
        EXPECT_TRUE(Find(list, IsFifty{}, value, idx));
        Remove(list, 10);
        List<int32_t>::ResultSwap swap;
        RemoveAtSwap(list, 0, swap);
        RemoveAt(list, 5);
        // The sum was taken before the removals, so 0 to 99 gives 4950 in each round, which also
        // shows that Clear left nothing behind.
        EXPECT_EQ(sum, 4950);
        Clear(list);
    }
    EXPECT_EQ(allocations.Count(), 0);
}
