/*
 * Tests MultiKeyBin, which keeps a list of values under each integer key. The first value added
 * under a key creates its list, and removing the last one leaves the key in place with an empty
 * list. Lists are handed out by pointer, null for an absent key, and a list keeps its address
 * while other keys are added. Listeners hear of single values, not keys, until Dispose drops them.
 */
#include "Core/Context/MultiKeyBin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane::Core {
namespace {

struct Recorder : IOnBinAddElem<char>, IOnBinRemoveElem<char> {
    std::vector<std::string> calls;
    void OnBinAddElem(const char& elem) override { calls.push_back(std::string("add ") + elem); }
    void OnBinRemoveElem(const char& elem, int32_t idx) override {
        calls.push_back(std::string("remove ") + elem + " at " + std::to_string(idx));
    }
};

TEST(MultiKeyBinTests, AKeyKeepsItsListWhenItEmpties) {
    MultiKeyBin<char> bin;
    Recorder recorder;
    SubOnAdd(bin, &recorder);
    SubOnRemove(bin, &recorder);
    Add(bin, 3, 'a');
    Add(bin, 3, 'b');
    Remove(bin, 3, 'a');
    ASSERT_NE(Get(bin, 3), nullptr);
    EXPECT_EQ(ToArray(*Get(bin, 3)), (std::vector<char>{'b'}));
    Remove(bin, 3, 'b');
    EXPECT_TRUE(Has(bin, 3));
    ASSERT_NE(Get(bin, 3), nullptr);
    EXPECT_EQ(Get(bin, 3)->length, 0);
    Remove(bin, 3, 'z');  // not in the list
    Remove(bin, 4, 'a');  // no such key
    // Two additions and two removals are reported; the two removals that found nothing leave no
    // trace.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"add a", "add b", "remove a at 0", "remove b at 0"}));
}

TEST(MultiKeyBinTests, InstanceIsTheFirstKeysListOrNothing) {
    MultiKeyBin<char> bin;
    EXPECT_EQ(Instance(bin), nullptr);
    Add(bin, 9, 'x');
    Add(bin, 2, 'y');
    ASSERT_NE(Instance(bin), nullptr);
    // Key 9 was added before key 2, so first means earliest added, not smallest.
    EXPECT_EQ(Instance(bin)->data[0], 'x');
    List<char>* list = nullptr;
    EXPECT_TRUE(TryGet(bin, 2, list));
    EXPECT_EQ(list->data[0], 'y');
    // A miss sets the pointer to null, although it still held the list of key 2.
    EXPECT_FALSE(TryGet(bin, 5, list));
    EXPECT_EQ(list, nullptr);
}

TEST(MultiKeyBinTests, AListStaysPutWhileOtherKeysAreAdded) {
    MultiKeyBin<int> bin;
    Add(bin, -7, 1);
    // Kept across 200 further keys. Were the lists stored inside an array that moves as it grows,
    // this pointer would dangle.
    List<int>* list = Get(bin, -7);
    for (int key = 0; key < 200; ++key)
        Add(bin, key, key);
    EXPECT_EQ(Get(bin, -7), list);
    EXPECT_EQ(list->data[0], 1);
    int32_t walked = 0;
    for (int32_t slot : bin.elems) {
        EXPECT_EQ(GetValueByIndex(bin, slot)->length, 1);
        if (GetKeyByIndex(bin, slot) == -7) {
            EXPECT_EQ(GetValueByIndex(bin, slot), list);
        }
        ++walked;
    }
    // Keys 0 to 199 and the key -7 make 201, each with a single value.
    EXPECT_EQ(walked, 201);
}

TEST(MultiKeyBinTests, DisposeDropsTheKeysAndListeners) {
    MultiKeyBin<char> bin;
    Recorder recorder;
    SubOnAdd(bin, &recorder);
    Add(bin, 1, 'a');
    Dispose(bin);
    EXPECT_FALSE(Has(bin, 1));
    EXPECT_EQ(Get(bin, 1), nullptr);
    Add(bin, 1, 'b');
    // The one recorded call is the addition made before Dispose.
    EXPECT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(Instance(bin)->data[0], 'b');
}

}  // namespace
}  // namespace Orvane::Core
