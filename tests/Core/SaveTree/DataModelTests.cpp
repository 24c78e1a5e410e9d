/*
 * Fixes the byte form of save records and the way they are read back. Written turns a node into
 * hex text and Read feeds hex text through ReadSaveTree, so tests can compare whole encodings or
 * hand a record an input written by hand. On reading, a key decides which child gets a value and
 * its position does not matter. The later tests cover who owns a key, the path that a failed read
 * reports, and how a tree is emptied after such a failure.
 */
#include "Core/SaveTree/DataModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Core/GameData/BusinessDataModel.h"
#include "Core/GameData/ResourceDataModel.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Core/SaveTree/SaveReadError.h"
#include "Core/SaveTree/SaveTree.h"
#include "Engine/MessagePack/ReadError.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/HexBytes.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::MessagePack::ReadError;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::HexBytes;
using Orvane::Tests::ToHex;

std::string Written(const BaseDataModel& node) {
    Writer writer;
    node.Serialize(writer);
    return ToHex(writer.Bytes());
}

void Read(BaseDataModel& node, std::string_view hex) {
    ReadSaveTree(node, HexBytes(hex));
}

// A map of five entries (85). The double 40 62 c0 00 00 00 00 00 is 150.0, c0 is the null key and
// c3 is true. The 68 bytes are 1 for the header, then 5 for "key", 15 for "value", 22 for
// "total_amount", 12 for "discovered" and 13 for "gps".
constexpr std::string_view kResource150 =
    "85 a3 6b 65 79 c0 a5 76 61 6c 75 65 cb 40 62 c0 00 00 00 00 00 ac 74 6f 74 61 6c 5f 61 6d 6f 75 6e 74 "
    "cb 40 62 c0 00 00 00 00 00 aa 64 69 73 63 6f 76 65 72 65 64 c3 a3 67 70 73 cb 00 00 00 00 00 00 00 00";

TEST(DataModel, ResourceRecordWritesTheReferenceBytes) {
    ResourceDataModel resource;
    resource.value->Value(150);
    resource.totalAmount->Value(150);
    resource.discovered->Value(true);
    EXPECT_EQ(Written(resource), kResource150);
    EXPECT_EQ(HexBytes(kResource150).size(), 68u);

    ResourceDataModel read;
    Read(read, kResource150);
    // Nil comes back as no value at all, which is distinct from an empty string.
    EXPECT_EQ(read.key->Value(), std::nullopt);
    EXPECT_EQ(read.value->Value(), 150.0);
    EXPECT_EQ(read.totalAmount->Value(), 150.0);
    EXPECT_TRUE(read.discovered->Value());
    EXPECT_EQ(read.gps->Value(), 0.0);
}

TEST(DataModel, BusinessUpgradeWritesTheReferenceBytes) {
    BusinessUpgrade upgrade;
    upgrade.level->Value(3);
    EXPECT_EQ(Written(upgrade), "81 a5 6c 65 76 65 6c 03");
}

TEST(DataModel, BusinessRecordKeepsItsKeysInOrder) {
    BusinessDataModel business;
    std::vector<std::string> keys;
    for (const auto& child : business.baseDataModels()) {
        keys.emplace_back(child.key);
    }
    // These are the saved names in the order they are written. They need not match the fields: the
    // record has companionId and startProduction, yet neither name is in this list. Renaming or
    // moving one changes the files.
    const std::vector<std::string> expected{"key",    "automated",    "equipped",       "companion",
                                            "opened", "level",        "lastProduction", "canCollect",
                                            "inUse",  "remainingTime"};
    EXPECT_EQ(keys, expected);

    // The values are picked to leave the shortest forms: the key has 31 characters, 299 no longer
    // fits one byte, and the time needs four.
    business.key->Value("business_with_a_rather_long_key");
    business.companionId->Value("companion_boss");
    business.level->Value(299);
    business.startProduction->Value(1'767'225'600);
    const std::string written = Written(business);
    // Serialising the second record again compares every child at once, including those the test
    // left at their defaults.
    BusinessDataModel read;
    Read(read, written);
    EXPECT_EQ(Written(read), written);
    EXPECT_EQ(read.companionId->Value(), "companion_boss");
    EXPECT_EQ(read.startProduction->Value(), 1'767'225'600);
}

TEST(DataModel, ASpawnNodeHoldsItsThreeCountersWithTheDayKillsUnderKillCount) {
    SpawnDataModel spawn;
    spawn.amount->Value(2);
    spawn.lastSpawn->Value(100);
    spawn.dayKillCount->Value(4);
    // "amount" 2, "lastSpawn" 100, "killCount" 4.
    EXPECT_EQ(Written(spawn),
              "83 a6 61 6d 6f 75 6e 74 02 a9 6c 61 73 74 53 70 61 77 6e 64 a9 6b 69 6c 6c 43 6f 75 6e 74 04");

    // The same node is read a second time from a map that has just one key, so the 4 set above is
    // replaced by 7.
    Read(spawn, "81 a9 6b 69 6c 6c 43 6f 75 6e 74 07");
    EXPECT_EQ(spawn.dayKillCount->Value(), 7);
}

// The skipped value holds an array, a map and a binary block inside each other. Skipping has to
// consume all of it, or "discovered" would be looked for in the middle of the unknown data.
TEST(DataModel, UnknownKeysAreSkippedWholeAndMissingKeysKeepTheirValues) {
    ResourceDataModel resource;
    // Neither key is in the input below. Both start away from their defaults, so keeping them can
    // be told from resetting them.
    resource.gps->Value(2.5);
    resource.key->Value("gold");
    // "value" 1.0, "extra" {"a": [1, {"b": nil}], "c": bin 2}, "discovered" true.
    Read(resource,
         "83 a5 76 61 6c 75 65 cb 3f f0 00 00 00 00 00 00 "
         "a5 65 78 74 72 61 82 a1 61 92 01 81 a1 62 c0 a1 63 c4 02 ff ff "
         "aa 64 69 73 63 6f 76 65 72 65 64 c3");
    EXPECT_EQ(resource.value->Value(), 1.0);
    EXPECT_TRUE(resource.discovered->Value());
    EXPECT_EQ(resource.gps->Value(), 2.5);
    EXPECT_EQ(resource.key->Value(), "gold");
    EXPECT_EQ(resource.totalAmount->Value(), 0.0);
}

TEST(DataModel, KeysInAnotherOrderThanWrittenStillFindTheirChildren) {
    ResourceDataModel resource;
    Read(resource, "82 a3 67 70 73 cb 40 00 00 00 00 00 00 00 a3 6b 65 79 a1 78");
    EXPECT_EQ(resource.gps->Value(), 2.0);
    EXPECT_EQ(resource.key->Value(), "x");
}

// Literal keys are kept by reference; a key made at run time (a repository's type name) must be the
// node's own copy, as the string it came from may go at once.
TEST(DataModel, AKeyMadeAtRunTimeOutlivesTheStringItCameFrom) {
    DataModel record;
    DataVar<int32_t>* level = nullptr;
    DataVar<int32_t>* count = nullptr;
    {
        std::string key = "level_of_the_record";
        record.Create(level, key);
        // Overwrites the characters before the string goes. A node that merely pointed at them
        // would then write nineteen x's, which makes the mistake visible without depending on what
        // freed memory holds.
        key.assign(key.size(), 'x');
    }
    record.Create(count, "count");
    level->Value(3);
    count->Value(4);
    const std::string written = Written(record);
    EXPECT_EQ(written,
              "82 b3 6c 65 76 65 6c 5f 6f 66 5f 74 68 65 5f 72 65 63 6f 72 64 03 a5 63 6f 75 6e 74 04");
    // Reading looks children up by the same stored keys, so this checks the copy for matching as
    // well as for writing.
    Read(record, "82 b3 6c 65 76 65 6c 5f 6f 66 5f 74 68 65 5f 72 65 63 6f 72 64 07 a5 63 6f 75 6e 74 08");
    EXPECT_EQ(level->Value(), 7);
    EXPECT_EQ(count->Value(), 8);
}

TEST(DataModel, ReadingCallsNoHandler) {
    ResourceDataModel resource;
    int calls = 0;
    resource.value->Subscribe([&](const double&, const double&) { ++calls; });
    Read(resource, kResource150);
    // The one call comes from Subscribe, which calls the new handler at once with the current
    // value. The read adds none, although it changes the value to 150.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(resource.value->Value(), 150.0);
}

// One malformed record and the place where its reading must fail. The name also becomes the test's
// name, so it has to be unique and made of letters and digits.
struct BadInput {
    const char* name;
    std::string_view hex;
    std::string_view path;  // empty: the failure is at the record itself
    // GoogleTest finds this by name and prints the short name in place of the struct's raw bytes.
    friend void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }
};

class DataModelBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(DataModelBadInput, ThrowsAReadErrorNamingTheKey) {
    ResourceDataModel resource;
    // A case with a path must raise SaveReadError: the second handler accepts a plain ReadError
    // just for an empty path. With an empty path the search in what() finds a match at position 0
    // and so adds nothing.
    try {
        Read(resource, GetParam().hex);
        FAIL() << "no error";
    } catch (const SaveReadError& error) {
        EXPECT_EQ(error.Path(), GetParam().path);
        EXPECT_NE(std::string(error.what()).find(GetParam().path), std::string::npos) << error.what();
    } catch (const ReadError& error) {
        EXPECT_TRUE(GetParam().path.empty()) << error.what();
    }
}

// The path depends on whether a key had been read when the failure came. "TruncatedKey" promises
// five characters and has three, so there is no key to name, while "MissingValue" has its whole
// key and names it. "CountBeyondTheInput" announces 15 entries and holds one, which is itself
// good, so the path stays empty. The byte c1 is reserved in MessagePack and begins no value.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataModelBadInput,
    testing::Values(BadInput{"StringForADouble", "81 a5 76 61 6c 75 65 a1 31", "value"},
                    BadInput{"ArrayForABool", "81 aa 64 69 73 63 6f 76 65 72 65 64 90", "discovered"},
                    BadInput{"NumberForAString", "81 a3 6b 65 79 01", "key"},
                    BadInput{"NullKey", "81 c0 01", ""}, BadInput{"IntegerKey", "81 01 01", ""},
                    BadInput{"ArrayForTheRecord", "91 01", ""},
                    BadInput{"TruncatedDouble", "81 a5 76 61 6c 75 65 cb 40 62", "value"},
                    BadInput{"TruncatedKey", "81 a5 76 61 6c", ""},
                    BadInput{"MissingValue", "81 a5 76 61 6c 75 65", "value"},
                    BadInput{"CountBeyondTheInput", "8f a3 67 70 73 00", ""},
                    BadInput{"TrailingBytes", "80 00", ""}, BadInput{"Empty", "", ""},
                    BadInput{"ReservedByte", "81 a3 67 70 73 c1", "gps"}),
    [](const testing::TestParamInfo<BadInput>& info) { return info.param.name; });

}  // namespace

namespace {

// A record with a list and two dictionaries, enough to show that clearing reaches every collection
// and not just the first of each kind. Create sets the pointers, and the test does not delete what
// they point to.
class Holder final : public Orvane::Core::DataModel {
public:
    Holder() {
        Create(list, "list");
        Create(dic, "dic");
        Create(nested, "nested");
    }
    Orvane::Core::ListDataModel<Orvane::Core::BusinessUpgrade>* list = nullptr;
    Orvane::Core::DicDataModel<Orvane::Core::BusinessUpgrade>* dic = nullptr;
    Orvane::Core::DicDataModel<Orvane::Core::BusinessUpgrade>* nested = nullptr;
};

// What undoes a read that failed part-way: every collection is emptied, the records taken out stay
// usable for whoever still holds them, and the tree reads its constructed bytes again.
TEST(DataModelTest, ClearCollectionsEmptiesEveryListAndDictionaryButKeepsTheirRecordsAlive) {
    Holder holder;
    Orvane::Engine::MessagePack::Writer constructed;
    // Taken while all three collections are empty, as the state that ClearCollections has to
    // restore.
    holder.Serialize(constructed);

    BusinessUpgrade& fromList = holder.list->GetOrCreate(0);
    BusinessUpgrade& fromDic = holder.dic->GetOrCreate("a");
    // The changed level makes this record differ from a fresh one, so any trace of it left in the
    // tree would show in the bytes.
    holder.nested->GetOrCreate("b").level->Value(4);
    holder.ClearCollections();

    Writer after;
    holder.Serialize(after);
    EXPECT_TRUE(std::ranges::equal(after.Bytes(), constructed.Bytes()));
    fromList.level->Value(7);  // still alive, merely outside the tree
    fromDic.level->Value(8);
    EXPECT_EQ(fromList.level->Value() + fromDic.level->Value(), 15);
    EXPECT_EQ(holder.list->values.length, 0);
    EXPECT_FALSE(holder.dic->ContainsKey("a"));
    holder.dic->GetOrCreate("a");  // and the collections fill again as usual
    EXPECT_TRUE(holder.dic->ContainsKey("a"));
}

}  // namespace
