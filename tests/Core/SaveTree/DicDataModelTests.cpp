/*
 * Checks the dictionary node of the save tree, which keeps records under string keys and writes
 * them as a map in insertion order. Code adds entries through GetOrCreate, which raises onChange
 * for a new one. A file adds them through ReadSaveTree, which raises nothing and puts a fresh
 * record under a key that already exists. Entries pairs each key with its level, so order and
 * content are compared in one step.
 */
#include "Core/SaveTree/DicDataModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/SaveTree/SaveReadError.h"
#include "Core/SaveTree/SaveTree.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/HexBytes.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::HexBytes;
using Orvane::Tests::ToHex;

std::vector<std::pair<std::string, int32_t>> Entries(const DicDataModel<BusinessUpgrade>& dic) {
    std::vector<std::pair<std::string, int32_t>> entries;
    for (auto [key, upgrade] : dic.values()) {
        entries.emplace_back(key, upgrade.level->Value());
    }
    return entries;
}

std::string Written(const BaseDataModel& node) {
    Writer writer;
    node.Serialize(writer);
    return ToHex(writer.Bytes());
}

TEST(DicDataModel, WritesAMapOfItsEntriesInInsertionOrder) {
    DicDataModel<BusinessUpgrade> dic;
    EXPECT_EQ(Written(dic), "80");
    // "b" goes in before "a", so that insertion order cannot be mistaken for sorted order.
    dic.GetOrCreate("b").level->Value(3);
    dic.GetOrCreate("a");
    EXPECT_EQ(Written(dic), "82 a1 62 81 a5 6c 65 76 65 6c 03 a1 61 81 a5 6c 65 76 65 6c 00");
}

TEST(DicDataModel, GetOrCreateMakesAnEntryOnceAndRaisesOnChangeForIt) {
    DicDataModel<BusinessUpgrade> dic;
    int changes = 0;
    dic.onChange.Add([&] { ++changes; });
    bool created = false;
    BusinessUpgrade& first = dic.GetOrCreate("gym_1", created);
    EXPECT_TRUE(created);
    // The second call returns the same record and sets created back to false. It raises no
    // onChange, so the count stays at 1.
    EXPECT_EQ(&dic.GetOrCreate("gym_1", created), &first);
    EXPECT_FALSE(created);
    EXPECT_EQ(changes, 1);

    BusinessUpgrade* found = nullptr;
    EXPECT_TRUE(dic.TryGet("gym_1", found));
    EXPECT_EQ(found, &first);
    EXPECT_FALSE(dic.TryGet("gym_0", found));
    // A miss sets the pointer to null. It still held the first record from the lookup above, so
    // the old result is not left behind.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(dic.ContainsKey("gym_0"));
    EXPECT_EQ(changes, 1);
}

TEST(DicDataModel, SubscribeCallsEveryHandlerRegisteredSoFar) {
    DicDataModel<BusinessUpgrade> dic;
    int first = 0;
    int second = 0;
    auto a = dic.Subscribe([&] { ++first; });
    auto b = dic.Subscribe([&] { ++second; });
    // The first Subscribe calls its handler once, and the second calls both, which gives 2 and 1.
    // A handler must therefore put up with calls caused by somebody else's subscription.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    a.Dispose();
    dic.GetOrCreate("x");
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST(DicDataModel, ReadingReplacesAnEntryUnderAnExistingKeyWithAFreshOne) {
    DicDataModel<SpawnDataModel> dic;
    SpawnDataModel& old = dic.GetOrCreate("s1");
    old.amount->Value(5);
    old.lastSpawn->Value(77);
    int changes = 0;
    dic.onChange.Add([&] { ++changes; });
    // {"s1": {"amount": 2}, "s2": {}}
    ReadSaveTree(dic, HexBytes("82 a2 73 31 81 a6 61 6d 6f 75 6e 74 02 a2 73 32 80"));
    SpawnDataModel* s1 = nullptr;
    ASSERT_TRUE(dic.TryGet("s1", s1));
    EXPECT_EQ(s1->amount->Value(), 2);
    // A record that is a fixed child keeps the values its input leaves out. An entry does not: the
    // 77 is gone because the whole record was replaced. Code that holds a pointer to an entry must
    // look it up again after a read.
    EXPECT_EQ(s1->lastSpawn->Value(), 0);  // a fresh record, not the old one
    EXPECT_EQ(old.amount->Value(), 5);     // which stays alive outside the dictionary
    EXPECT_TRUE(dic.ContainsKey("s2"));
    EXPECT_EQ(changes, 0);
}

TEST(DicDataModel, KeepsKeysInOrderAndFindsThemPastTheSizeOfASmallSet) {
    DicDataModel<BusinessUpgrade> dic;
    std::vector<std::pair<std::string, int32_t>> expected;
    for (int32_t i = 0; i < 300; ++i) {
        // 7919 and 1000 share no factor, so the 300 keys are all different but far from sorted:
        // quest_0, quest_919, quest_838 and so on. The remainder stays below 1000, so quest_1000
        // is certain to be absent.
        const std::string key = "quest_" + std::to_string((i * 7919) % 1000);
        dic.GetOrCreate(key).level->Value(i);
        expected.emplace_back(key, i);
    }
    EXPECT_EQ(Entries(dic), expected);
    for (const auto& [key, level] : expected) {
        BusinessUpgrade* found = nullptr;
        ASSERT_TRUE(dic.TryGet(key, found)) << key;
        EXPECT_EQ(found->level->Value(), level);
    }
    EXPECT_FALSE(dic.ContainsKey("quest_1000"));

    Writer writer;
    dic.Serialize(writer);
    DicDataModel<BusinessUpgrade> read;
    // This key is also the first one in the file. Its -1 has to become 0 and the entry has to stay
    // in first place, with no second entry for the same key.
    read.GetOrCreate("quest_0").level->Value(-1);
    ReadSaveTree(read, writer.Bytes());
    EXPECT_EQ(Entries(read), expected);
}

// A file that announces more entries than a small set holds makes the dictionary index its keys at
// once; should the read fail after a few, entries made afterwards must still be found.
TEST(DicDataModel, EntriesMadeAfterAFailedReadOfAnAnnouncedLargeMapAreFound) {
    DicDataModel<BusinessUpgrade> dic;
    // A map of 20 entries: "a" {}, "b" {}, then "c" {"level": ""}, a string where a number belongs.
    std::string hex = "de 00 14 a1 61 80 a1 62 80 a1 63 81 a5 6c 65 76 65 6c a0";
    // Seventeen more entries are announced after "c", and each needs at least two bytes. The forty
    // bytes of filler cover that, so the count is plausible for the input and the failure comes
    // from the level of "c".
    for (int i = 0; i < 40; ++i) {
        hex += " c0";
    }
    EXPECT_THROW(ReadSaveTree(dic, HexBytes(hex)), SaveReadError);
    dic.GetOrCreate("d").level->Value(5);
    BusinessUpgrade* found = nullptr;
    ASSERT_TRUE(dic.TryGet("d", found));
    EXPECT_EQ(found->level->Value(), 5);
    // What was read before the failure stays in the dictionary; the failed read does not roll it
    // back.
    EXPECT_TRUE(dic.ContainsKey("a"));
    // A key that the lookup missed would get a second record here, and the pointers would differ.
    EXPECT_EQ(&dic.GetOrCreate("d"), found);
}

TEST(DicDataModel, ANullKeyIsAnErrorAndAValueErrorNamesItsKey) {
    DicDataModel<BusinessUpgrade> dic;
    // Without a key there is nothing to name, so just the general error is expected. Below, the
    // path joins the entry's key and the field inside it.
    EXPECT_THROW(ReadSaveTree(dic, HexBytes("81 c0 80")), Orvane::Engine::MessagePack::ReadError);
    try {
        ReadSaveTree(dic, HexBytes("81 a2 62 31 81 a5 6c 65 76 65 6c a0"));
        FAIL() << "no error";
    } catch (const SaveReadError& error) {
        EXPECT_EQ(error.Path(), "b1/level");
    }
}

}  // namespace
