/*
 * Pins the MessagePack writer to exact bytes, given as hex text, and reads its output back with
 * the engine's Reader and with the msgpack library. The boundary tables put the last value of one
 * form next to the first value of the next, so a comparison that is off by one shows up as a wrong
 * first byte. Table cases use a fresh Writer each, so the bytes compared belong to one case. The
 * reuse test instead writes the same save twice into one Writer, with Clear between, and counts
 * allocations.
 */
#include "Engine/MessagePack/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Engine/MessagePack/Reader.h"
#include "Support/AllocationCounter.h"
#include "Support/HexBytes.h"
#include "Support/LogCapture.h"
#include "Support/MsgPack.h"

namespace Orvane::Engine::MessagePack {
namespace {

using Tests::HexBytes;
using Tests::ToHex;

std::string Hex(const Writer& writer) {
    return ToHex(writer.Bytes());
}

struct IntegerCase {
    int64_t value;
    const char* hex;
};

// Every boundary of the shortest integer forms.
const IntegerCase kIntegerCases[] = {
    {0, "00"},
    {127, "7f"},
    {128, "cc 80"},
    {255, "cc ff"},
    {256, "cd 01 00"},
    {65535, "cd ff ff"},
    {65536, "ce 00 01 00 00"},
    {4294967295, "ce ff ff ff ff"},
    {4294967296, "cf 00 00 00 01 00 00 00 00"},
    {std::numeric_limits<int64_t>::max(), "cf 7f ff ff ff ff ff ff ff"},
    {-1, "ff"},
    {-32, "e0"},
    {-33, "d0 df"},
    {-128, "d0 80"},
    {-129, "d1 ff 7f"},
    {-32768, "d1 80 00"},
    {-32769, "d2 ff ff 7f ff"},
    {std::numeric_limits<int32_t>::min(), "d2 80 00 00 00"},
    {int64_t{std::numeric_limits<int32_t>::min()} - 1, "d3 ff ff ff ff 7f ff ff ff"},
    {std::numeric_limits<int64_t>::min(), "d3 80 00 00 00 00 00 00 00"},
};

// Non-negative values take the unsigned forms even where a signed one would fit: 128 is "cc 80",
// and the int64 maximum starts with cf. Negative values take the signed forms, so -33, one below
// the one-byte range, becomes "d0 df".
TEST(MessagePackWriterTests, IntegersTakeTheShortestFormAndReadBack) {
    for (const IntegerCase& c : kIntegerCases) {
        SCOPED_TRACE(c.value);
        Writer writer;
        writer.WriteInt(c.value);
        // The expected text is parsed and printed again, so the spacing used in the table plays no
        // part.
        EXPECT_EQ(Hex(writer), ToHex(HexBytes(c.hex)));

        Reader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadInt64(), c.value);
        reader.ExpectEnd();

        // Beyond int32 the nearest int32 (with a warning the reader's own tests check).
        const Orvane::Tests::LogCapture quiet;
        Reader reader32(writer.Bytes());
        // The clamp type is spelled out because the value and the limits differ in type.
        // 4294967296 must read as 2147483647, and -2147483649 as -2147483648.
        EXPECT_EQ(reader32.ReadInt32(), std::clamp<int64_t>(c.value, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
        reader32.ExpectEnd();
    }
}

// Headers are written without their elements, so even a count of 4294967295 costs a few bytes.
// Neither kind has an 8-bit count: 15 is the last one-byte header, and 16 already takes three
// bytes.
TEST(MessagePackWriterTests, MapAndArrayHeadersAtEveryBoundary) {
    const struct {
        size_t count;
        const char* mapHex;
        const char* arrayHex;
    } cases[] = {
        {0, "80", "90"},
        {15, "8f", "9f"},
        {16, "de 00 10", "dc 00 10"},
        {65535, "de ff ff", "dc ff ff"},
        {65536, "df 00 01 00 00", "dd 00 01 00 00"},
        {4294967295, "df ff ff ff ff", "dd ff ff ff ff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Writer map;
        map.WriteMapHeader(c.count);
        EXPECT_EQ(Hex(map), ToHex(HexBytes(c.mapHex)));
        Writer array;
        array.WriteArrayHeader(c.count);
        EXPECT_EQ(Hex(array), ToHex(HexBytes(c.arrayHex)));
    }
    Writer writer;
    // 2^32 is one more than the longest header can hold. It must throw, since cutting it to 32
    // bits would write a count of 0. The constant needs a 64-bit size_t.
    EXPECT_THROW(writer.WriteArrayHeader(size_t{1} << 32), std::length_error);
    EXPECT_THROW(writer.WriteMapHeader(size_t{1} << 32), std::length_error);
}

// Unlike maps and arrays, strings have an 8-bit length form, so lengths 32 to 255 take a two-byte
// header.
TEST(MessagePackWriterTests, StringsAtEveryLengthBoundary) {
    const struct {
        size_t length;
        const char* headerHex;
    } cases[] = {
        {0, "a0"},
        {31, "bf"},
        {32, "d9 20"},
        {255, "d9 ff"},
        {256, "da 01 00"},
        {65535, "da ff ff"},
        {65536, "db 00 01 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string text(c.length, 'x');
        // The repeating alphabet makes a lost or shifted byte visible, which a run of one letter
        // would hide.
        for (size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char>('a' + i % 26);
        }
        Writer writer;
        writer.WriteString(text);
        const std::vector<uint8_t> header = HexBytes(c.headerHex);
        // Has to stop the test on failure: the checks below read the header and c.length bytes,
        // and would run past the end of a shorter buffer.
        ASSERT_EQ(writer.Size(), header.size() + c.length);
        EXPECT_EQ(ToHex(writer.Bytes().first(header.size())), ToHex(header));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(writer.Bytes().data() + header.size()), c.length),
                  text);

        Reader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadString(), text);
        reader.ExpectEnd();
    }
}

TEST(MessagePackWriterTests, FloatsKeepTheirFloatFormEvenWhenIntegral) {
    Writer writer;
    writer.WriteFloat(1.0f);
    writer.WriteFloat(150.0f);
    writer.WriteDouble(1.0);
    writer.WriteDouble(150.0);
    writer.WriteDouble(0.0);
    // The literals join without a space between them ("00ca"), so the text has to go through
    // HexBytes. 150 is 1.171875 * 2^7, which gives 43 16 00 00 as a float.
    EXPECT_EQ(Hex(writer), ToHex(HexBytes("ca 3f 80 00 00"
                                          "ca 43 16 00 00"
                                          "cb 3f f0 00 00 00 00 00 00"
                                          "cb 40 62 c0 00 00 00 00 00"
                                          "cb 00 00 00 00 00 00 00 00")));
}

TEST(MessagePackWriterTests, NilAndBools) {
    Writer writer;
    writer.WriteNil();
    writer.WriteBool(true);
    writer.WriteBool(false);
    // Compared with plain text, so this relies on ToHex printing lower-case pairs with single
    // spaces between them.
    EXPECT_EQ(Hex(writer), "c0 c3 c2");
}

TEST(MessagePackWriterTests, ResourceRecordMatchesTheReferenceBytes) {
    Writer writer;
    writer.WriteMapHeader(5);
    writer.WriteString("key");
    writer.WriteNil();
    writer.WriteString("value");
    writer.WriteDouble(150.0);
    writer.WriteString("total_amount");
    writer.WriteDouble(150.0);
    writer.WriteString("discovered");
    writer.WriteBool(true);
    writer.WriteString("gps");
    writer.WriteDouble(0.0);
    const std::vector<uint8_t> expected = HexBytes(
        "85 a3 6b 65 79 c0 a5 76 61 6c 75 65 cb 40 62 c0 00 00 00 00 00 ac 74 6f 74 61 6c 5f 61 6d 6f 75 6e "
        "74 cb "
        "40 62 c0 00 00 00 00 00 aa 64 69 73 63 6f 76 65 72 65 64 c3 a3 67 70 73 cb 00 00 00 00 00 00 00 00");
    // Checks the typed hex itself: 1 byte for the map header, then 5, 15, 22, 12 and 13 for the
    // five pairs, make 68.
    ASSERT_EQ(expected.size(), 68u);
    EXPECT_EQ(Hex(writer), ToHex(expected));
}

TEST(MessagePackWriterTests, UpgradeRecordMatchesTheReferenceBytes) {
    Writer writer;
    writer.WriteMapHeader(1);
    writer.WriteString("level");
    writer.WriteInt(3);
    EXPECT_EQ(Hex(writer), "81 a5 6c 65 76 65 6c 03");
}

// Gives the same bytes for the same name, which the reuse test depends on. The 20 entries need the
// three-byte array header.
void WriteSampleSave(Writer& writer, std::string_view name) {
    writer.WriteMapHeader(2);
    writer.WriteString("name");
    writer.WriteString(name);
    writer.WriteString("list");
    writer.WriteArrayHeader(20);
    for (int i = 0; i < 20; ++i) {
        writer.WriteMapHeader(1);
        writer.WriteString("amount");
        writer.WriteDouble(i * 1000.5);
    }
}

TEST(MessagePackWriterTests, ClearKeepsTheBufferSoTheNextSaveDoesNotAllocate) {
    const std::string name(300, 'n');
    Writer writer;
    WriteSampleSave(writer, name);
    // Copied out, since the second save writes over the same buffer.
    const std::vector<uint8_t> first(writer.Bytes().begin(), writer.Bytes().end());
    const size_t capacity = writer.Capacity();

    writer.Clear();
    EXPECT_EQ(writer.Size(), 0u);
    {
        // Nothing but the save may run before the count is taken. The hex comparison builds
        // strings, so it stays outside this scope.
        Tests::AllocationScope allocations;
        WriteSampleSave(writer, name);
        EXPECT_EQ(allocations.Count(), 0);
    }
    EXPECT_EQ(writer.Capacity(), capacity);
    EXPECT_EQ(ToHex(writer.Bytes()), ToHex(first));
}

// An independent decoder must see exactly the values we meant, with doubles still typed as doubles.
TEST(MessagePackWriterTests, OutputDecodesWithAnIndependentDecoder) {
    Writer writer;
    writer.WriteMapHeader(3);
    writer.WriteString("ints");
    // The count must match the loop below, or the decoder would misread where the "floats" key
    // begins.
    writer.WriteArrayHeader(std::size(kIntegerCases));
    for (const IntegerCase& c : kIntegerCases) {
        writer.WriteInt(c.value);
    }
    writer.WriteString("floats");
    writer.WriteArrayHeader(4);
    writer.WriteDouble(1.0);
    // Far beyond the range of a float, so it survives only if all 64 bits are written.
    writer.WriteDouble(-2.5e300);
    writer.WriteFloat(150.0f);
    writer.WriteFloat(0.1f);
    writer.WriteString("misc");
    writer.WriteArrayHeader(5);
    writer.WriteNil();
    writer.WriteBool(false);
    writer.WriteString("");
    writer.WriteString("Straße");
    // Longer than 65535, so this one takes the 32-bit length form.
    writer.WriteString(std::string(70000, 'z'));

    // The handle owns the memory the decoded objects point into, so it must outlive root, kv and
    // the arrays below.
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(writer.Bytes().data()), writer.Size());
    const msgpack::object& root = handle.get();
    ASSERT_EQ(root.type, msgpack::type::MAP);
    ASSERT_EQ(root.via.map.size, 3u);
    // The library keeps a map's pairs as an array in encoded order, so the indexes 0 to 2 follow
    // the order of writing.
    const msgpack::object_kv* kv = root.via.map.ptr;
    EXPECT_EQ(kv[0].key.as<std::string>(), "ints");
    EXPECT_EQ(kv[1].key.as<std::string>(), "floats");
    EXPECT_EQ(kv[2].key.as<std::string>(), "misc");

    const msgpack::object_array& ints = kv[0].val.via.array;
    ASSERT_EQ(ints.size, std::size(kIntegerCases));
    for (size_t i = 0; i < ints.size; ++i) {
        EXPECT_EQ(ints.ptr[i].as<int64_t>(), kIntegerCases[i].value);
    }

    const msgpack::object_array& floats = kv[1].val.via.array;
    ASSERT_EQ(floats.size, 4u);
    EXPECT_EQ(floats.ptr[0].type, msgpack::type::FLOAT64);
    EXPECT_EQ(floats.ptr[0].via.f64, 1.0);
    EXPECT_EQ(floats.ptr[1].via.f64, -2.5e300);
    EXPECT_EQ(floats.ptr[2].type, msgpack::type::FLOAT32);
    EXPECT_EQ(floats.ptr[2].as<float>(), 150.0f);
    EXPECT_EQ(floats.ptr[3].as<float>(), 0.1f);

    const msgpack::object_array& misc = kv[2].val.via.array;
    ASSERT_EQ(misc.size, 5u);
    EXPECT_TRUE(misc.ptr[0].is_nil());
    EXPECT_EQ(misc.ptr[1].as<bool>(), false);
    EXPECT_EQ(misc.ptr[2].as<std::string>(), "");
    EXPECT_EQ(misc.ptr[3].as<std::string>(), "Straße");
    EXPECT_EQ(misc.ptr[4].as<std::string>(), std::string(70000, 'z'));
}

}  // namespace
}  // namespace Orvane::Engine::MessagePack
