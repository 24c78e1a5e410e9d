/*
 * Checks the leaf of the save tree, which holds one value: its default, its handlers and its
 * MessagePack form for each value type. Encode and Decode pass a value through a fresh variable in
 * one direction each. Writing picks the shortest integer form, while reading accepts wider ones as
 * long as the value fits. The fixture at the end places a string variable inside a record and
 * follows a long text from the read until something else replaces it.
 */
#include "Core/SaveTree/DataVar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/SaveTree/DataModel.h"
#include "Engine/MessagePack/ReadError.h"
#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"
#include "Support/HexBytes.h"

namespace {

using Orvane::Core::DataModel;
using Orvane::Core::DataVar;
using Orvane::Engine::MessagePack::Reader;
using Orvane::Engine::MessagePack::ReadError;
using Orvane::Engine::MessagePack::Writer;
using Orvane::Tests::HexBytes;
using Orvane::Tests::ToHex;

// T has to be named at the call, as it cannot be deduced from ValueType. For a string that type is
// an optional, which is how null can be passed in.
template <typename T>
std::string Encode(const typename DataVar<T>::ValueType& value) {
    DataVar<T> var;
    var.Value(value);
    Writer writer;
    var.Serialize(writer);
    return ToHex(writer.Bytes());
}

template <typename T>
typename DataVar<T>::ValueType Decode(std::string_view hex) {
    const std::vector<uint8_t> bytes = HexBytes(hex);
    Reader reader(bytes);
    DataVar<T> var;
    var.Deserialize(reader);
    // Without this, a decode that stopped too early would still return a value and pass.
    reader.ExpectEnd();
    return var.Value();
}

TEST(DataVar, StartsAtTheTypeDefaultAndAStringStartsNull) {
    EXPECT_FALSE(DataVar<bool>().Value());
    EXPECT_EQ(DataVar<int64_t>().Value(), 0);
    EXPECT_EQ(DataVar<double>().Value(), 0.0);
    EXPECT_EQ(DataVar<std::string>().Value(), std::nullopt);
}

TEST(DataVar, EveryWriteNotifiesWithOldAndNewAlsoWhenUnchanged) {
    DataVar<int32_t> var;
    std::vector<std::pair<int32_t, int32_t>> calls;
    auto subscription =
        var.Subscribe([&](const int32_t& old, const int32_t& now) { calls.emplace_back(old, now); });
    var.Value(5);
    var.Value(5);
    subscription.Dispose();
    var.Value(6);
    // The first pair is the call made by Subscribe itself, with the current value as both old and
    // new. Then come the write of 5 and the repeated write of 5. The write of 6 is missing because
    // the subscription was disposed before it.
    const std::vector<std::pair<int32_t, int32_t>> expected{{0, 0}, {0, 5}, {5, 5}};
    EXPECT_EQ(calls, expected);
}

TEST(DataVar, ReadingStoresWithoutCallingHandlers) {
    DataVar<std::string> var;
    int calls = 0;
    var.Subscribe([&](const auto&, const auto&) { ++calls; });
    const std::vector<uint8_t> bytes = HexBytes("a2 6f 6b");
    Reader reader(bytes);
    var.Deserialize(reader);
    EXPECT_EQ(var.Value(), "ok");
    EXPECT_EQ(calls, 1);  // only the call of the subscription itself
}

// The integer cases sit on the borders between forms. 127 fits in the single byte 7f and 200 needs
// cc; -32 is the last negative number in a single byte and -33 needs d0. Numbers from zero up use
// the unsigned forms, so the largest int64 is written with cf. A float keeps its four bytes and is
// not widened to a double.
TEST(DataVar, WritesEachTypeInItsOwnEncoding) {
    EXPECT_EQ(Encode<bool>(true), "c3");
    EXPECT_EQ(Encode<bool>(false), "c2");
    EXPECT_EQ(Encode<int32_t>(0), "00");
    EXPECT_EQ(Encode<int32_t>(127), "7f");
    EXPECT_EQ(Encode<int32_t>(-32), "e0");
    EXPECT_EQ(Encode<int32_t>(-33), "d0 df");
    EXPECT_EQ(Encode<int32_t>(200), "cc c8");
    EXPECT_EQ(Encode<int32_t>(std::numeric_limits<int32_t>::min()), "d2 80 00 00 00");
    EXPECT_EQ(Encode<int64_t>(1'767'225'600), "ce 69 55 b9 00");
    EXPECT_EQ(Encode<int64_t>(std::numeric_limits<int64_t>::max()), "cf 7f ff ff ff ff ff ff ff");
    EXPECT_EQ(Encode<int64_t>(-5'000'000'000), "d3 ff ff ff fe d5 fa 0e 00");
    EXPECT_EQ(Encode<float>(1.0f), "ca 3f 80 00 00");
    EXPECT_EQ(Encode<double>(1.0), "cb 3f f0 00 00 00 00 00 00");
    EXPECT_EQ(Encode<std::string>(std::nullopt), "c0");
    EXPECT_EQ(Encode<std::string>(""), "a0");
    EXPECT_EQ(Encode<std::string>("gym_1"), "a5 67 79 6d 5f 31");
}

// The width in the file does not have to match the variable: -2 stored in eight bytes still goes
// into an int32, and an integer or a float of the other width goes into either floating type.
TEST(DataVar, ReadsAnyIntegerFormAndNumbersIntoFloats) {
    EXPECT_EQ(Decode<int32_t>("cc ff"), 255);
    EXPECT_EQ(Decode<int32_t>("d3 ff ff ff ff ff ff ff fe"), -2);
    EXPECT_EQ(Decode<int64_t>("cd 01 00"), 256);
    EXPECT_EQ(Decode<int64_t>("e0"), -32);
    EXPECT_EQ(Decode<float>("cb 3f f0 00 00 00 00 00 00"), 1.0f);
    EXPECT_EQ(Decode<float>("05"), 5.0f);
    EXPECT_EQ(Decode<double>("ca 3f 80 00 00"), 1.0);
    EXPECT_EQ(Decode<double>("d0 9c"), -100.0);
    EXPECT_EQ(Decode<std::string>("c0"), std::nullopt);
    EXPECT_EQ(Decode<std::string>("a0"), "");
    EXPECT_EQ(Decode<bool>("c3"), true);
}

// Nothing is converted between kinds: the text "5" is not an integer, 1 is not true, and nil is
// refused by a double though a string takes it. The second input is 2^63, one more than an int64
// can hold. The last one announces a double and ends after two of its eight bytes.
TEST(DataVar, AValueOfTheWrongTypeOrRangeIsAnError) {
    EXPECT_THROW(Decode<int32_t>("a1 35"), ReadError);
    EXPECT_THROW(Decode<int64_t>("cf 80 00 00 00 00 00 00 00"), ReadError);
    EXPECT_THROW(Decode<bool>("01"), ReadError);
    EXPECT_THROW(Decode<double>("c0"), ReadError);
    EXPECT_THROW(Decode<std::string>("80"), ReadError);
    EXPECT_THROW(Decode<int64_t>("cb 00 00"), ReadError);
}

// A read text too long for a string's own buffer waits in the tree's memory until it is asked for;
// every use must see it as the value, and whatever is stored after it must win.
class ReadIntoATree : public ::testing::Test {
protected:
    ReadIntoATree() { record.Create(text, "text"); }

    // The writer and its bytes are gone when this returns, so the variable must have its own hold
    // on the text by then.
    void Read(const std::optional<std::string>& value) {
        Writer writer;
        if (value) {
            writer.WriteString(*value);
        } else {
            writer.WriteNil();
        }
        Reader reader(writer.Bytes());
        text->Deserialize(reader);
    }
    // Goes through Serialize and not Value, so a test can look at a text that has been read
    // without asking for it first.
    std::optional<std::string> Written() const {
        Writer writer;
        text->Serialize(writer);
        Reader reader(writer.Bytes());
        const std::optional<std::string_view> read = reader.ReadNullableString();
        return read ? std::optional<std::string>(*read) : std::nullopt;
    }

    const std::string longText = "weapon_12_tier_3_with_a_long_name";
    DataModel record;
    DataVar<std::string>* text = nullptr;
};

TEST_F(ReadIntoATree, AReadTextIsWrittenObservedAndReplacedAsTheValue) {
    Read(longText);
    EXPECT_EQ(Written(), longText);  // before anyone asked for it

    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> calls;
    auto subscription =
        text->Subscribe([&](const auto& old, const auto& now) { calls.emplace_back(old, now); });
    text->Value("short");
    // Subscribing reports the long text as both old and new, and the write then reports it as the
    // old value. Handlers must see the text even though nobody had called Value before.
    const decltype(calls) expected{{longText, longText}, {longText, "short"}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Written(), "short");
}

TEST_F(ReadIntoATree, WhatIsStoredAfterAReadTextWins) {
    Read(longText);
    // Storing has to drop the waiting text as well, or the next Value would bring back the long
    // one over "set".
    text->SetWithoutNotify("set");
    EXPECT_EQ(text->Value(), "set");
    EXPECT_EQ(Written(), "set");

    // Reads in turn: a shorter long text, nil, a short text, a longer one than any before.
    const std::vector<std::optional<std::string>> reads{
        longText, "weapon_7_tier_1_long", std::nullopt, "ok", longText + longText, "weapon_7_tier_1_long"};
    // The lengths go from 33 characters to 20, then nil, 2, 66 and 20 again, so a read has to cope
    // with both too little room and leftovers of a longer text. Written comes before Value, which
    // checks each text while it is still waiting and again once it has been asked for.
    for (const std::optional<std::string>& value : reads) {
        Read(value);
        EXPECT_EQ(Written(), value);
        EXPECT_EQ(text->Value(), value);
    }
}
}  // namespace
