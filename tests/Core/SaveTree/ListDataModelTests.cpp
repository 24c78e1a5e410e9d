/*
 * Checks the list node of the save tree, which holds records in order and writes them as an array.
 * Elements come in through Add, through GetOrCreate or from a file, and a read appends to what is
 * there. WithLevels and Levels fill a list and read it back as plain numbers, so a test can state
 * the expected order at a glance. The last part counts live records, to check that the list
 * destroys those it was handed and those it made itself.
 */
#include "Core/SaveTree/ListDataModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/SaveReadError.h"
#include "Core/SaveTree/SaveTree.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/HexBytes.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::HexBytes;
using Orvane::Tests::ToHex;

std::vector<int32_t> Levels(const ListDataModel<BusinessUpgrade>& list) {
    std::vector<int32_t> levels;
    for (const auto& element : list.values) {
        levels.push_back(element->level->Value());
    }
    return levels;
}

// Add takes over the record and returns a reference to it, through which the level is set
// afterwards. The list passed in is the one returned, not a copy.
ListDataModel<BusinessUpgrade>& WithLevels(ListDataModel<BusinessUpgrade>& list,
                                           std::vector<int32_t> levels) {
    for (int32_t level : levels) {
        list.Add(std::make_unique<BusinessUpgrade>()).level->Value(level);
    }
    return list;
}

std::string Written(const BaseDataModel& node) {
    Writer writer;
    node.Serialize(writer);
    return ToHex(writer.Bytes());
}

TEST(ListDataModel, WritesAnArrayOfItsRecordsInOrder) {
    ListDataModel<BusinessUpgrade> list;
    EXPECT_EQ(Written(list), "90");
    WithLevels(list, {3, 200});
    EXPECT_EQ(Written(list), "92 81 a5 6c 65 76 65 6c 03 81 a5 6c 65 76 65 6c cc c8");
}

TEST(ListDataModel, ReadingAppendsAfterTheElementsAlreadyThere) {
    ListDataModel<BusinessUpgrade> list;
    WithLevels(list, {1, 2});
    // Two elements: {"level": 7} and {} (which keeps its constructed level 0).
    ReadSaveTree(list, HexBytes("92 81 a5 6c 65 76 65 6c 07 80"));
    // Elements have no key to be matched by, so nothing is replaced. Reading the same bytes twice
    // would double the list, and whoever wants the file's content alone must start from an empty
    // one.
    EXPECT_EQ(Levels(list), (std::vector<int32_t>{1, 2, 7, 0}));
}

// Longer than a read makes room for at once, into a list that has elements: the array still grows
// past that room, and every record lands after the old ones in file order.
TEST(ListDataModel, AReadOfThousandsOfRecordsKeepsThemAllInOrder) {
    ListDataModel<BusinessUpgrade> list;
    WithLevels(list, {1, 2, 3});
    constexpr int32_t count = 5000;
    Writer writer;
    // The array is written by hand, with the element's number as its level, so a lost or swapped
    // record shows up at its index.
    writer.WriteArrayHeader(count);
    for (int32_t i = 0; i < count; ++i) {
        writer.WriteMapHeader(1);
        writer.WriteString("level");
        writer.WriteInt(i);
    }
    ReadSaveTree(list, writer.Bytes());
    ASSERT_EQ(list.values.length, count + 3);
    // Index 2 is the last of the three old elements. It is checked because growing the array moves
    // the pointers that were already in it.
    EXPECT_EQ(list.values.data[2]->level->Value(), 3);
    for (int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(list.values.data[3 + i]->level->Value(), i) << i;
    }
}

TEST(ListDataModel, AnErrorNamesTheElement) {
    ListDataModel<BusinessUpgrade> list;
    try {
        ReadSaveTree(list, HexBytes("92 80 81 a5 6c 65 76 65 6c c2"));
        FAIL() << "no error";
    } catch (const SaveReadError& error) {
        // Elements are numbered from zero: the empty first record is good, and the second has a
        // boolean where its level belongs.
        EXPECT_EQ(error.Path(), "[1]/level");
    }
    EXPECT_EQ(Levels(list), (std::vector<int32_t>{0}));  // the broken element is not appended
}

TEST(ListDataModel, GetOrCreatePastTheEndAppendsOneElementAtTheEnd) {
    ListDataModel<BusinessUpgrade> list;
    WithLevels(list, {1, 2});
    // Index 5 in a list of two does not pad the gap: the new element lands at index 2. The caller
    // should use the returned reference and not assume that the element sits at the index it asked
    // for.
    BusinessUpgrade& created = list.GetOrCreate(5);
    EXPECT_EQ(list.values.length, 3);
    EXPECT_EQ(list.values.data[2].get(), &created);
    EXPECT_EQ(&list.GetOrCreate(1), list.values.data[1].get());
}

TEST(ListDataModel, RemoveTakesTheElementItselfAndRemoveAtItsIndex) {
    ListDataModel<BusinessUpgrade> list;
    WithLevels(list, {1, 2, 3, 4});
    const BusinessUpgrade other;
    // Remove compares by identity, and a record that is not in the list leaves it unchanged.
    list.Remove(other);
    list.Remove(*list.values.data[1]);
    EXPECT_EQ(Levels(list), (std::vector<int32_t>{1, 3, 4}));
    list.RemoveAt(0);
    EXPECT_EQ(Levels(list), (std::vector<int32_t>{3, 4}));
    // Two elements remain, so 2 is the first index past the end.
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
}

// Counts its live instances, to see that every record is destroyed exactly once.
struct CountedRecord final : DataModel {
    // Shared by all instances: the constructor raises it and the destructor lowers it, so a leak
    // leaves it above zero and a double destruction drives it below.
    static inline int live = 0;
    DataVar<int32_t>* level = nullptr;
    CountedRecord() {
        ++live;
        Create(level, "level");
    }
    ~CountedRecord() override { --live; }
};

TEST(ListDataModel, ReadAndAddedRecordsAreEachDestroyedOnce) {
    {
        ListDataModel<CountedRecord> list;
        list.Add(std::make_unique<CountedRecord>()).level->Value(1);
        // {"level": 7}, {}, {}
        ReadSaveTree(list, HexBytes("93 81 a5 6c 65 76 65 6c 07 80 80"));
        list.Add(std::make_unique<CountedRecord>()).level->Value(9);
        // One added, three read and one added again. Their levels are now 1, 7, 0, 0 and 9.
        EXPECT_EQ(CountedRecord::live, 5);
        list.RemoveAt(2);                   // made by the read
        // After RemoveAt(2) the levels are 1, 7, 0 and 9, so index 3 is the record added last.
        // Both origins are thus removed once by hand, and the rest is left to the list's
        // destructor.
        list.Remove(*list.values.data[3]);  // handed in
        EXPECT_EQ(CountedRecord::live, 3);
        ASSERT_EQ(list.values.length, 3);
        EXPECT_EQ(list.values.data[1]->level->Value(), 7);
        // The broken second element is destroyed, the first one appended.
        EXPECT_THROW(ReadSaveTree(list, HexBytes("92 80 81 a5 6c 65 76 65 6c c2")), SaveReadError);
        EXPECT_EQ(list.values.length, 4);
        EXPECT_EQ(CountedRecord::live, 4);
    }
    // The inner scope has ended the list's life by now, which is what brings the count from 4 to
    // 0.
    EXPECT_EQ(CountedRecord::live, 0);
}

}  // namespace
