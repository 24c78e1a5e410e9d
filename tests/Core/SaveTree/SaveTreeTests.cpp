/*
 * Checks the save tree as a whole: a tree with every kind of node is filled, written, and read
 * into a second one. The bytes are also decoded by another library, so a mistake shared by the
 * tree's own reader and writer would still show. The remaining tests deal with cut-off and
 * malformed files, unknown data, values out of range, and the promise that repeated reads and
 * writes of fixed records use no new memory. Most of them build on Tree, with Fill supplying the
 * content.
 */
#include "Core/SaveTree/SaveTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/GameData/ResourceDataModel.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/GameData.h"
#include "Core/SaveTree/ListDataModel.h"
#include "Core/SaveTree/SaveReadError.h"
#include "Engine/MessagePack/ReadError.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/AllocationCounter.h"
#include "Support/HexBytes.h"
#include "Support/LogCapture.h"
#include "Support/MsgPack.h"

namespace {

using namespace Orvane::Core;
using Orvane::Engine::MessagePack::ReadError;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::AllocationScope;
using Orvane::Tests::HexBytes;

// One child for each value type, and a second string so that an empty text and a null one can be
// told apart in the same record.
struct AllTypes final : DataModel {
    DataVar<bool>* flag = nullptr;
    DataVar<int32_t>* count = nullptr;
    DataVar<int64_t>* time = nullptr;
    DataVar<float>* ratio = nullptr;
    DataVar<double>* amount = nullptr;
    DataVar<std::string>* name = nullptr;
    DataVar<std::string>* note = nullptr;
    AllTypes() {
        Create(flag, "flag");
        Create(count, "count");
        Create(time, "time");
        Create(ratio, "ratio");
        Create(amount, "amount");
        Create(name, "name");
        Create(note, "note");
    }
};

// Has a nested record, a list and two dictionaries, so paths and reads pass through each kind of
// node. The first dictionary is saved under "ResourceDataModel", not under its field's name.
struct Main final : DataModel {
    AllTypes* values = nullptr;
    ListDataModel<AllTypes>* list = nullptr;
    DicDataModel<ResourceDataModel>* resources = nullptr;
    DicDataModel<SpawnDataModel>* spawns = nullptr;
    Main() {
        Create(values, "values");
        Create(list, "list");
        Create(resources, "ResourceDataModel");
        Create(spawns, "spawns");
    }
};

// The root holds the tree, and main points into it, so the pointer is good for as long as the Tree
// is.
struct Tree {
    GameData root;
    Main* main = nullptr;
    Tree() { root.Create(main, "main"); }

    std::vector<uint8_t> Bytes() const {
        Writer writer;
        root.Serialize(writer);
        // Copied out, because the writer that holds the bytes ends with this function.
        return {writer.Bytes().begin(), writer.Bytes().end()};
    }
};

void Fill(Tree& tree) {
    AllTypes& v = *tree.main->values;
    v.flag->Value(true);
    v.count->Value(-1'000'000);
    v.time->Value(std::numeric_limits<int64_t>::min());
    v.ratio->Value(0.25f);
    v.amount->Value(1.0);
    v.name->Value("");  // "note" stays null
    // The three elements get counts of -1, 999 and 1999, times of 2^10, 2^30 and 2^50, and names
    // of 0, 40 and 80 characters. Together they pass through several integer widths and both short
    // and long strings.
    for (int32_t i = 0; i < 3; ++i) {
        AllTypes& e = tree.main->list->Add(std::make_unique<AllTypes>());
        e.count->Value(i * 1000 - 1);
        // The one has to be an int64 before the shift, as 50 places are more than an int has.
        e.time->Value(int64_t{1} << (20 * i + 10));
        e.name->Value(std::string(static_cast<size_t>(40 * i), 'x'));
        // For the first element this gives negative zero. It equals 0.0 in a comparison, so it
        // takes the comparison of bytes to notice a lost sign.
        e.amount->Value(-0.5 * i);
    }
    ResourceDataModel& gold = tree.main->resources->GetOrCreate("gold");
    gold.value->Value(150);
    gold.discovered->Value(true);
    tree.main->resources->GetOrCreate("gems").gps->Value(1e300);
    tree.main->spawns->GetOrCreate("spawner_1").dayKillCount->Value(4);
}

TEST(SaveTree, ATreeWithEveryNodeKindAndValueTypeReadsBackTheSame) {
    Tree written;
    Fill(written);
    const std::vector<uint8_t> bytes = written.Bytes();

    Tree read;
    ReadSaveTree(read.root, bytes);
    // Equal bytes cover every node in one check. The single values below are still needed, as they
    // show that the content is what Fill put in.
    EXPECT_EQ(read.Bytes(), bytes);
    const AllTypes& v = *read.main->values;
    EXPECT_TRUE(v.flag->Value());
    EXPECT_EQ(v.count->Value(), -1'000'000);
    EXPECT_EQ(v.time->Value(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(v.ratio->Value(), 0.25f);
    EXPECT_EQ(v.amount->Value(), 1.0);
    EXPECT_EQ(v.name->Value(), "");
    EXPECT_EQ(v.note->Value(), std::nullopt);
    ASSERT_EQ(read.main->list->values.length, 3);
    EXPECT_EQ(read.main->list->values.data[2]->name->Value(), std::string(80, 'x'));
    EXPECT_EQ(read.main->list->values.data[2]->time->Value(), int64_t{1} << 50);
    ResourceDataModel* gems = nullptr;
    ASSERT_TRUE(read.main->resources->TryGet("gems", gems));
    EXPECT_EQ(gems->gps->Value(), 1e300);
}

// msgpack-cxx as an independent decoder: what the tree writes is plain MessagePack with the same values.
TEST(SaveTree, WhatTheTreeWritesDecodesElsewhereToTheSameValues) {
    Tree tree;
    Fill(tree);
    const std::vector<uint8_t> bytes = tree.Bytes();
    // The handle owns the memory that the decoded objects refer to, and the maps below copy just
    // the objects. It must outlive all of them.
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    using Object = std::map<std::string, msgpack::object>;
    const Object root = handle.get().as<Object>();
    const Object main = root.at("main").as<Object>();
    const Object values = main.at("values").as<Object>();
    EXPECT_EQ(values.at("flag").as<bool>(), true);
    EXPECT_EQ(values.at("count").as<int32_t>(), -1'000'000);
    EXPECT_EQ(values.at("time").as<int64_t>(), std::numeric_limits<int64_t>::min());
    // The stored type is checked apart from the value, because as<float> would also accept a
    // double and hide a wrong width.
    EXPECT_EQ(values.at("ratio").type, msgpack::type::FLOAT32);
    EXPECT_EQ(values.at("ratio").as<float>(), 0.25f);
    EXPECT_EQ(values.at("amount").type, msgpack::type::FLOAT64);
    EXPECT_EQ(values.at("amount").as<double>(), 1.0);
    EXPECT_EQ(values.at("name").as<std::string>(), "");
    EXPECT_TRUE(values.at("note").is_nil());

    const std::vector<Object> list = main.at("list").as<std::vector<Object>>();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].at("count").as<int32_t>(), 999);
    EXPECT_EQ(list[2].at("time").as<int64_t>(), int64_t{1} << 50);
    EXPECT_EQ(list[2].at("name").as<std::string>(), std::string(80, 'x'));

    const msgpack::object& resources = main.at("ResourceDataModel");
    ASSERT_EQ(resources.type, msgpack::type::MAP);
    ASSERT_EQ(resources.via.map.size, 2u);
    // Read from the raw array, since a std::map would sort "gems" before "gold" and lose the order
    // in which the entries were written.
    EXPECT_EQ(resources.via.map.ptr[0].key.as<std::string>(), "gold");
    const Object gold = resources.via.map.ptr[0].val.as<Object>();
    EXPECT_EQ(gold.at("value").as<double>(), 150.0);
    EXPECT_TRUE(gold.at("key").is_nil());
    using Records = std::map<std::string, Object>;
    const Records spawns = main.at("spawns").as<Records>();
    EXPECT_EQ(spawns.at("spawner_1").at("killCount").as<int>(), 4);
}

TEST(SaveTree, ReadingAKnownTreeAgainAllocatesNothing) {
    Tree source;
    Fill(source);
    // A text this long needs memory of its own on the first read, and the second read has to find
    // room for it without asking for more.
    source.main->values->name->Value("a name too long for the string's own buffer");
    // Only fixed records (lists and dictionaries get new entries on every read), and an unknown key.
    Writer writer;
    writer.WriteMapHeader(1);
    writer.WriteString("main");
    writer.WriteMapHeader(2);
    // Main has no child of this name, so its array is skipped, and the skipping must not allocate
    // either.
    writer.WriteString("retired");
    writer.WriteArrayHeader(2);
    writer.WriteString("a long text that would not fit a short string");
    writer.WriteMapHeader(0);
    writer.WriteString("values");
    source.main->values->Serialize(writer);

    Tree tree;
    ReadSaveTree(tree.root, writer.Bytes());
    // Counting starts after the first read, which may allocate. The writer with the input is
    // finished by then too, so the count covers the second read alone.
    AllocationScope allocations;
    ReadSaveTree(tree.root, writer.Bytes());
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(tree.main->values->count->Value(), -1'000'000);
}

TEST(SaveTree, WritingIntoAWriterWithCapacityAllocatesNothing) {
    Tree tree;
    Fill(tree);
    Writer writer;
    tree.root.Serialize(writer);
    const size_t size = writer.Size();
    // Clear drops the content but keeps the capacity, which the first pass has made just large
    // enough for the second.
    writer.Clear();
    AllocationScope allocations;
    tree.root.Serialize(writer);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(writer.Size(), size);
}

TEST(SaveTree, EveryTruncationOfAGoodFileIsAnError) {
    Tree source;
    Fill(source);
    const std::vector<uint8_t> bytes = source.Bytes();
    // Stops one short of the full length, as the whole file is good. Length 0 is included: an
    // empty file is an error, not an empty tree.
    for (size_t size = 0; size < bytes.size(); ++size) {
        // A fresh tree for each length, because a failed read leaves behind what it had stored up
        // to then.
        Tree tree;
        EXPECT_THROW(ReadSaveTree(tree.root, std::span(bytes.data(), size)), ReadError) << size;
    }
}

TEST(SaveTree, AnErrorDeepInTheTreeNamesTheWholePath) {
    // {"main": {"list": [{}, {"time": "x"}]}}
    const std::vector<uint8_t> bytes =
        HexBytes("81 a4 6d 61 69 6e 81 a4 6c 69 73 74 92 80 81 a4 74 69 6d 65 a1 78");
    Tree tree;
    try {
        ReadSaveTree(tree.root, bytes);
        FAIL() << "no error";
    } catch (const SaveReadError& error) {
        EXPECT_EQ(error.Path(), "main/list[1]/time");
        // Counted from zero, byte 20 is the a1 that starts the text "x". The offset thus points at
        // the value that could not be read, not at its key in bytes 15 to 19 nor at the end of the
        // input.
        EXPECT_EQ(error.Offset(), 20u);
        EXPECT_NE(std::string(error.what()).find("main/list[1]/time"), std::string::npos);
    }
}

TEST(SaveTree, AnUnknownValueNestedBeyondTheReadersLimitIsSkippedAndTheRestRead) {
    // {"main": {"z": [[[...1...]]], "values": {"count": 5}}}
    std::vector<uint8_t> bytes = HexBytes("81 a4 6d 61 69 6e 82 a1 7a");
    // Each 91 opens an array with one element, so this makes 200 levels around the single 01. The
    // skip has to consume exactly these 201 bytes to land on "values"; one that used a call for
    // each level would also have to bear this depth.
    bytes.insert(bytes.end(), 200, 0x91);
    bytes.push_back(0x01);
    const std::vector<uint8_t> values = HexBytes("a6 76 61 6c 75 65 73 81 a5 63 6f 75 6e 74 05");
    bytes.insert(bytes.end(), values.begin(), values.end());
    Tree tree;
    ReadSaveTree(tree.root, bytes);
    EXPECT_EQ(tree.main->values->count->Value(), 5);
}

TEST(SaveTree, AFloatNodeReadsADoubleBeyondItsRangeAsInfinityWithOneWarning) {
    // {"main": {"values": {"ratio": 1e300}, "list": [{"ratio": -1e300}]}}
    const std::vector<uint8_t> bytes = HexBytes(
        "81 a4 6d 61 69 6e 82 a6 76 61 6c 75 65 73 81 a5 72 61 74 69 6f cb 7e 37 e4 3c 88 00 75 9c"
        "   a4 6c 69 73 74 91 81 a5 72 61 74 69 6f cb fe 37 e4 3c 88 00 75 9c");
    // Must exist before the read, so that it sees the warning.
    Orvane::Tests::LogCapture log;
    Tree tree;
    ReadSaveTree(tree.root, bytes);
    // 1e300 is far above the largest float, about 3.4e38. The value becomes infinity with its sign
    // kept, and the read goes on.
    EXPECT_EQ(tree.main->values->ratio->Value(), std::numeric_limits<float>::infinity());
    ASSERT_EQ(tree.main->list->values.length, 1);
    EXPECT_EQ(tree.main->list->values.data[0]->ratio->Value(), -std::numeric_limits<float>::infinity());
    // Two values were out of range, in two different records, yet just one warning is logged, so a
    // file full of them does not flood the log.
    EXPECT_EQ(log.Count(Orvane::Engine::LogLevel::Warning), 1u);
}

}  // namespace
