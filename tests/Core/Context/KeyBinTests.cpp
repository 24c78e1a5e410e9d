/*
 * Tests KeyBin, a map from int32_t keys to elements that also remembers the order of insertion. An
 * element sits in a slot of bin.elems, while its place in the order is kept apart from that, so
 * reusing a freed slot does not disturb the order. This gives two kinds of index: GetByIndex takes
 * a place in the order, GetValueByIndex and GetKeyByIndex take a slot. Listeners hear of additions
 * and removals until Dispose drops them along with the elements.
 */
#include "Core/Context/KeyBin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Utils/StringHash.h"

namespace Orvane::Core {
namespace {

// Both callbacks write to one vector, so a test sees additions and removals in the order they
// happened.
struct Recorder : IOnBinAddElem<std::string>, IOnBinRemoveElem<std::string> {
    std::vector<std::string> calls;
    void OnBinAddElem(const std::string& elem) override { calls.push_back("add " + elem); }
    void OnBinRemoveElem(const std::string& elem, int32_t idx) override {
        calls.push_back("remove " + elem + " slot " + std::to_string(idx));
    }
};

// Copies the elements, in insertion order, into a std::vector that can be compared with a literal.
std::vector<std::string> InOrder(const KeyBin<std::string>& bin) {
    List<std::string> list;
    ToList(bin, list);
    return ToArray(list);
}

TEST(KeyBinTests, InsertionOrderSurvivesSlotReuse) {
    KeyBin<std::string> bin;
    Add(bin, 5, "five");
    Add(bin, 7, "seven");
    Add(bin, 9, "nine");
    Add(bin, 13, "thirteen");
    // The slot has to be read before the removal, since afterwards the key no longer leads to it.
    const int32_t freed = TryGetIndex(bin.elems, 5);
    // The first of four: swapping the last into its place would put "thirteen" first.
    Remove(bin, 5);
    EXPECT_EQ(InOrder(bin), (std::vector<std::string>{"seven", "nine", "thirteen"}));
    Add(bin, 11, "eleven");
    // Key 11 took the slot that key 5 freed, yet it comes last in the insertion order.
    EXPECT_EQ(TryGetIndex(bin.elems, 11), freed);
    EXPECT_EQ(InOrder(bin), (std::vector<std::string>{"seven", "nine", "thirteen", "eleven"}));
    // Two ways to the same element: 3 is its place in the order, counted from zero, and freed is
    // its slot.
    EXPECT_EQ(GetByIndex(bin, 3), "eleven");
    EXPECT_EQ(GetValueByIndex(bin, freed), "eleven");
    EXPECT_EQ(Instance(bin), "seven");

    // The pooled form: the same order, and the rented list goes back to the pool on disposal.
    {
        PoolHandle<std::string> rented = ToList(bin);
        EXPECT_EQ(ToArray(*rented), (std::vector<std::string>{"seven", "nine", "thirteen", "eleven"}));
    }
    PoolHandle<std::string> again = ToList(bin);
    // A returned list that was rented again without being emptied would have 8 elements here.
    EXPECT_EQ(again->length, 4);
    EXPECT_EQ(GetKeyByIndex(bin, freed), 11);
}

TEST(KeyBinTests, ListenersHearAddsAndRemovesWithTheSlot) {
    KeyBin<std::string> bin;
    Recorder recorder;
    SubOnAdd(bin, &recorder);
    SubOnRemove(bin, &recorder);
    Add(bin, 1, "a");
    Add(bin, 2, "b");
    const int32_t slot = TryGetIndex(bin.elems, 2);
    Remove(bin, 2);
    Remove(bin, 2);  // absent now: changes nothing, tells nobody
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"add a", "add b", "remove b slot " + std::to_string(slot)}));
}

TEST(KeyBinTests, APresentKeyKeepsItsElementAndPlace) {
    KeyBin<std::string> bin;
    Recorder recorder;
    SubOnAdd(bin, &recorder);
    Add(bin, 1, "first");
    Add(bin, 2, "second");
    // Adding under a present key is ignored: the value, the place and the listeners are left
    // alone, hence two recorded calls for three additions.
    Add(bin, 1, "again");
    EXPECT_EQ(Get(bin, 1), "first");
    EXPECT_EQ(InOrder(bin), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST(KeyBinTests, LookupsGiveTheDefaultForAnAbsentKey) {
    KeyBin<int> bin;
    EXPECT_EQ(Instance(bin), 0);
    Add(bin, 3, 30);
    Add(bin, 4, 40);
    int value = -1;
    EXPECT_TRUE(TryGet(bin, 3, value));
    EXPECT_EQ(value, 30);
    // A failed lookup resets the output to the default, here from 30 to 0, so a caller cannot
    // mistake an earlier result for a new one.
    EXPECT_FALSE(TryGet(bin, 8, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Get(bin, 8), 0);
    EXPECT_TRUE(Has(bin, 4));
    EXPECT_FALSE(Has(bin, 8));
    Remove(bin, 3);
    EXPECT_EQ(Instance(bin), 40);  // the earliest still present
}

TEST(KeyBinTests, GetByIndexChangesAValueInPlace) {
    KeyBin<int> bin;
    Add(bin, 1, 10);
    // The result is a reference to the stored element, so 10 + 5 is read back as 15 through the
    // key.
    GetByIndex(bin, 0) += 5;
    EXPECT_EQ(Get(bin, 1), 15);
}

TEST(KeyBinTests, WalkingTheMapVisitsNegativeKeys) {
    KeyBin<std::string> bin;
    const std::vector<std::string> keys{"player", "boss", "enemy", "a", "Money", "Hard"};
    for (const std::string& key : keys)
        Add(bin, StringHash(key), key);
    // Guards the test data: the walk should meet negative keys that come from real hashes, not
    // just the two added by hand below.
    ASSERT_TRUE(std::any_of(keys.begin(), keys.end(), [](const auto& k) { return StringHash(k) < 0; }));
    Add(bin, -1, std::string("minus one"));
    // The lowest int32_t has no positive counterpart, so code that negated a key to place it would
    // overflow here.
    Add(bin, INT32_MIN, std::string("lowest"));

    std::vector<std::string> walked;
    // Iterating over the map yields slots, not keys or values. The order of the walk is not part
    // of the check, which is why both vectors are sorted first.
    for (int32_t slot : bin.elems)
        walked.push_back(GetValueByIndex(bin, slot));
    std::vector<std::string> expected = keys;
    expected.push_back("minus one");
    expected.push_back("lowest");
    std::sort(walked.begin(), walked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(walked, expected);
}

TEST(KeyBinTests, DisposeEmptiesEverythingTellingNobody) {
    KeyBin<std::string> bin;
    Recorder recorder;
    SubOnRemove(bin, &recorder);
    Add(bin, 1, "a");
    Dispose(bin);
    EXPECT_FALSE(Has(bin, 1));
    EXPECT_EQ(bin.iteration.length, 0);
    EXPECT_TRUE(recorder.calls.empty());
    // The bin can be used again after Dispose, but the recorder must subscribe anew to hear of
    // this removal.
    Add(bin, 1, "b");
    Remove(bin, 1);
    EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace Orvane::Core
