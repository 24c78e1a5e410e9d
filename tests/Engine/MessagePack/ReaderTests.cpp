/*
 * Checks the MessagePack reader against hand-written bytes, the engine's own writer and an
 * independent encoder. A typical test runs a Reader over a byte vector, calls typed reads in
 * document order and finishes with ExpectEnd, which fails when bytes or elements are left. Many
 * error checks go through ErrorOf, which turns a thrown ReadError into its text for an exact
 * comparison. SampleDocument builds a nested document and Walk reads it back; the truncation,
 * allocation and corruption tests share the pair. The input vector has to outlive its reader,
 * because strings come back as views into it.
 */
#include "Engine/MessagePack/Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Engine/MessagePack/Writer.h"
#include "Support/AllocationCounter.h"
#include "Support/HexBytes.h"
#include "Support/LogCapture.h"
#include "Support/MsgPack.h"

namespace Orvane::Engine::MessagePack {
namespace {

using Tests::HexBytes;

// Runs one read on a fresh reader and returns the message of the ReadError it throws. A read that
// does not throw gives "no error", which then fails the comparison in the caller. Other exception
// types are not caught here and fail the test by themselves.
std::string ErrorOf(const std::vector<uint8_t>& bytes, const std::function<void(Reader&)>& read) {
    Reader reader(bytes);
    try {
        read(reader);
    } catch (const ReadError& e) {
        return e.what();
    }
    return "no error";
}

// Reads any value with the typed reads a save tree uses, falling back to Skip for the rest.
void Walk(Reader& reader) {
    // PeekType does not consume, so the read chosen below still starts at the header of the value.
    // Walk calls itself once per level; the header reads refuse more than MaxDepth levels, which
    // also bounds this recursion on corrupted input.
    switch (reader.PeekType()) {
        case Type::Map:
            // The header is read once, in the loop's initialiser, and gives the number of entries.
            // Each entry is two values, a key and whatever follows it. A key that is not a string
            // ends the walk with a ReadError.
            for (uint32_t n = reader.ReadMapHeader(); n > 0; --n) {
                reader.ReadString();
                Walk(reader);
            }
            break;
        case Type::Array:
            for (uint32_t n = reader.ReadArrayHeader(); n > 0; --n) {
                Walk(reader);
            }
            break;
        case Type::Nil:
        // One read serves both types, since it returns nullopt for nil and a view for a string.
        case Type::String:
            reader.ReadNullableString();
            break;
        case Type::Bool:
            reader.ReadBool();
            break;
        case Type::Integer:
            reader.ReadInt64();
            break;
        case Type::Float:
            reader.ReadDouble();
            break;
        // Binary and extension values end up here.
        default:
            reader.Skip();
            break;
    }
}

// A save-shaped document with every kind of value, nested, plus the binary and extension forms
// that a save never holds but a foreign file might.
std::vector<uint8_t> SampleDocument() {
    Writer writer;
    // The count must match the six keys written below, from "player" to "foreign". With a larger
    // one a walk would run out of input, with a smaller one ExpectEnd would find bytes left over.
    writer.WriteMapHeader(6);
    writer.WriteString("player");
    writer.WriteMapHeader(3);
    writer.WriteString("level");
    writer.WriteInt(42);
    writer.WriteString("health");
    writer.WriteDouble(97.25);
    writer.WriteString("name");
    // Forty characters are more than the 31 a fixstr can hold, so this string needs a header with
    // a separate length.
    writer.WriteString(std::string(40, 'p'));
    writer.WriteString("items");
    writer.WriteArrayHeader(3);
    for (int i = 0; i < 3; ++i) {
        writer.WriteMapHeader(2);
        writer.WriteString("id");
        writer.WriteNil();
        writer.WriteString("count");
        // Gives 0, -70000 and -140000: one value that fits in a single byte and two below the
        // int16 range.
        writer.WriteInt(-70000 * i);
    }
    writer.WriteString("flags");
    writer.WriteArrayHeader(2);
    writer.WriteBool(true);
    writer.WriteFloat(0.5f);
    writer.WriteString("empty");
    writer.WriteMapHeader(0);
    writer.WriteString("big");
    writer.WriteInt(std::numeric_limits<int64_t>::min());
    writer.WriteString("foreign");
    // At this point the document ends with the key "foreign" and has no value for it. The raw
    // bytes appended below supply that value and complete the sixth entry.
    std::vector<uint8_t> bytes(writer.Bytes().begin(), writer.Bytes().end());
    // [bin8 "ab", ext8 type 1 "xyz", fixext4 type 2]
    const std::vector<uint8_t> foreign = HexBytes("93 c4 02 61 62 c7 03 01 78 79 7a d6 02 00 00 00 00");
    bytes.insert(bytes.end(), foreign.begin(), foreign.end());
    return bytes;
}

TEST(MessagePackReaderTests, AnyIntegerFormReads) {
    // The form decides how the same bytes are read: ff ff is 65535 after cd, which is unsigned,
    // and -1 after d1, which is signed. Every value here fits in int32, so both integer reads must
    // agree on it.
    const struct {
        const char* hex;
        int64_t value;
    } cases[] = {
        {"cc 05", 5},
        {"cd 00 05", 5},
        {"ce 00 00 00 05", 5},
        {"cf 00 00 00 00 00 00 00 05", 5},
        {"d0 05", 5},
        {"d1 00 7f", 127},
        {"d0 ff", -1},
        {"d1 ff ff", -1},
        {"d2 ff ff ff ff", -1},
        {"d3 ff ff ff ff ff ff ff ff", -1},
        {"d2 80 00 00 00", std::numeric_limits<int32_t>::min()},
        {"cd ff ff", 65535},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const std::vector<uint8_t> bytes = HexBytes(c.hex);
        Reader reader(bytes);
        EXPECT_EQ(reader.PeekType(), Type::Integer);
        EXPECT_EQ(reader.ReadInt32(), c.value);
        reader.ExpectEnd();
        // The first reader is already at the end, so the int64 read needs a new one over the same
        // bytes.
        Reader reader64(bytes);
        EXPECT_EQ(reader64.ReadInt64(), c.value);
    }
    // Beyond int32, for int64 only: unsigned forms are never sign-extended.
    for (const auto& c :
         {std::pair{"ce ff ff ff ff", int64_t{4294967295}}, std::pair{"ce 80 00 00 00", int64_t{2147483648}},
          std::pair{"cf 7f ff ff ff ff ff ff ff", std::numeric_limits<int64_t>::max()}}) {
        SCOPED_TRACE(c.first);
        const std::vector<uint8_t> bytes = HexBytes(c.first);
        Reader reader(bytes);
        EXPECT_EQ(reader.ReadInt64(), c.second);
        reader.ExpectEnd();
    }
}

// The value is 2^64 - 1, above the largest int64 of 2^63 - 1. The int64 read throws instead of
// clamping as the int32 read does, and the message gives the number rather than the form.
TEST(MessagePackReaderTests, AnIntegerBeyondInt64IsAnError) {
    EXPECT_EQ(ErrorOf(HexBytes("cf ff ff ff ff ff ff ff ff"), [](Reader& r) { r.ReadInt64(); }),
              "MessagePack: expected int64, found integer 18446744073709551615 at byte 0");
}

TEST(MessagePackReaderTests, AnIntegerBeyondTheInt32RangeReadsAsTheNearestInt32AndLogsOnce) {
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    constexpr int32_t smallest = std::numeric_limits<int32_t>::min();
    // The first two cases lie just one step outside the range: 2147483648 and -2147483649. The
    // last two are the limits themselves in 64-bit form, so the width alone must not count as out
    // of range.
    const struct {
        const char* hex;
        int32_t read;
    } cases[] = {
        {"ce 80 00 00 00", largest},
        {"d3 ff ff ff ff 7f ff ff ff", smallest},
        {"cf ff ff ff ff ff ff ff ff", largest},
        {"d3 80 00 00 00 00 00 00 00", smallest},
        {"cf 00 00 00 00 7f ff ff ff", largest},  // in range, only written wide
        {"d3 ff ff ff ff 80 00 00 00", smallest},
    };
    std::vector<uint8_t> bytes = HexBytes("94");  // in an array, so the counting of values shows too
    for (const auto& c : cases) {
        const std::vector<uint8_t> value = HexBytes(c.hex);
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    // Replaces the first byte with a header for the real number of cases: 0x90 + 6 = 0x96, an
    // array of six. This short form holds at most 15 elements, so a longer table would need
    // another header.
    bytes[0] = static_cast<uint8_t>(0x90 + std::size(cases));
    Tests::LogCapture log;
    Reader reader(bytes);
    ASSERT_EQ(reader.ReadArrayHeader(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(reader.ReadInt32(), c.read);
    }
    reader.ExpectEnd();
    // Four of the six values are clamped, but only the first is reported. It stands at byte 1
    // because the array header takes byte 0.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{
                  "MessagePack: integer 2147483648 at byte 1 is beyond the int32 range, read as 2147483647"});
}

TEST(MessagePackReaderTests, FloatsAndIntegersReadAsFloatAndDouble) {
    // In order: 150 as float 32, 150 as float 64, then the integers 256, -32 and 2^64 - 1. Both
    // floating-point reads must accept all five.
    const std::vector<uint8_t> bytes =
        HexBytes("ca 43 16 00 00  cb 40 62 c0 00 00 00 00 00  cd 01 00  e0  cf ff ff ff ff ff ff ff ff");
    Reader asDouble(bytes);
    EXPECT_EQ(asDouble.ReadDouble(), 150.0);
    EXPECT_EQ(asDouble.ReadDouble(), 150.0);
    EXPECT_EQ(asDouble.ReadDouble(), 256.0);
    EXPECT_EQ(asDouble.ReadDouble(), -32.0);
    // A double has 53 significant bits, so 2^64 - 1 is not representable and rounds to 2^64. The
    // literal rounds the same way, which makes the exact comparison valid.
    EXPECT_EQ(asDouble.ReadDouble(), 18446744073709551615.0);
    asDouble.ExpectEnd();

    Reader asFloat(bytes);
    EXPECT_EQ(asFloat.ReadFloat(), 150.0f);
    EXPECT_EQ(asFloat.ReadFloat(), 150.0f);
    EXPECT_EQ(asFloat.ReadFloat(), 256.0f);
    EXPECT_EQ(asFloat.ReadFloat(), -32.0f);
    EXPECT_EQ(asFloat.ReadFloat(), 18446744073709551615.0f);
    asFloat.ExpectEnd();

    Writer special;
    special.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    special.WriteDouble(-std::numeric_limits<double>::infinity());
    Reader reader(special.Bytes());
    // NaN is unequal to everything, itself included, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(reader.ReadFloat()));
    EXPECT_EQ(reader.ReadFloat(), -std::numeric_limits<float>::infinity());
}

TEST(MessagePackReaderTests, AFloat64BeyondTheFloatRangeReadsAsTheNearestFloatAndLogsOnce) {
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Half a unit in the last place above the largest float is where rounding turns to infinity.
    constexpr double halfway = 0x1p128 - 0x1p103;
    // The largest float is 2^128 - 2^104 and the step below 2^128 is 2^104, so halfway lies 2^103
    // above it. The double just under halfway rounds down to the largest float. Halfway itself is
    // a tie, which goes to the even neighbour, and that is infinity.
    const struct {
        double value;
        float read;
    } cases[] = {
        {1e300, infinity},
        {-1e300, -infinity},
        {std::nextafter(halfway, 0.0), largest},
        {-std::nextafter(halfway, 0.0), -largest},
        {halfway, infinity},
        {std::numeric_limits<double>::max(), infinity},
        {static_cast<double>(largest), largest},
    };
    Writer writer;
    for (const auto& c : cases) {
        writer.WriteDouble(c.value);
    }
    Tests::LogCapture log;
    Reader reader(writer.Bytes());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(reader.ReadFloat(), c.read);
    }
    reader.ExpectEnd();
    // Several values above are out of range, but only the first, at byte 0, is reported.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
              std::vector<std::string>{
                  "MessagePack: float 64 1e+300 at byte 0 is beyond the float range, read as inf"});
    // A double is read as it is.
    EXPECT_EQ(Reader(writer.Bytes()).ReadDouble(), 1e300);
}

TEST(MessagePackReaderTests, StringsNilAndNullKeys) {
    const std::vector<uint8_t> bytes = HexBytes("c0 a0 a3 6b 65 79 c0");
    Reader reader(bytes);
    EXPECT_EQ(reader.ReadNullableString(), std::nullopt);
    // A string of length zero is a value of its own: the optional is set and holds an empty view,
    // unlike the nil before it.
    const std::optional<std::string_view> empty = reader.ReadNullableString();
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(reader.ReadString(), "key");
    // ErrorOf starts again at byte 0, where the nil is. ReadString refuses it, so a caller that
    // accepts nil has to use ReadNullableString.
    EXPECT_EQ(ErrorOf(bytes, [](Reader& r) { r.ReadString(); }),
              "MessagePack: expected string, found nil (0xc0) at byte 0");
}

TEST(MessagePackReaderTests, StringViewsPointIntoTheInput) {
    const std::vector<uint8_t> bytes = HexBytes("a3 6b 65 79");
    Reader reader(bytes);
    const std::string_view key = reader.ReadString();
    // The header takes byte 0, so the text begins at byte 1. Equal addresses prove that nothing
    // was copied, and so the view is valid only as long as the input is. The casts let a char
    // pointer be compared with a uint8_t pointer.
    EXPECT_EQ(static_cast<const void*>(key.data()), static_cast<const void*>(bytes.data() + 1));
}

TEST(MessagePackReaderTests, PeekTypeNamesEveryForm) {
    // One byte per case is enough, because PeekType judges by the first byte and does not ask for
    // the rest: d3 alone is an Integer although its eight bytes are absent. Where a form spans a
    // range of bytes, both ends are listed, such as 80 and 8f for short maps.
    const struct {
        const char* hex;
        Type type;
    } cases[] = {
        {"00", Type::Integer},   {"7f", Type::Integer},   {"e0", Type::Integer},   {"ff", Type::Integer},
        {"cc", Type::Integer},   {"d3", Type::Integer},   {"80", Type::Map},       {"8f", Type::Map},
        {"de", Type::Map},       {"df", Type::Map},       {"90", Type::Array},     {"9f", Type::Array},
        {"dc", Type::Array},     {"dd", Type::Array},     {"a0", Type::String},    {"bf", Type::String},
        {"d9", Type::String},    {"db", Type::String},    {"c0", Type::Nil},       {"c2", Type::Bool},
        {"c3", Type::Bool},      {"ca", Type::Float},     {"cb", Type::Float},     {"c4", Type::Binary},
        {"c6", Type::Binary},    {"c7", Type::Extension}, {"c9", Type::Extension}, {"d4", Type::Extension},
        {"d8", Type::Extension},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const std::vector<uint8_t> bytes = HexBytes(c.hex);
        EXPECT_EQ(Reader(bytes).PeekType(), c.type);
    }
    // MessagePack assigns no type to c1, so even a peek at it must throw.
    EXPECT_EQ(ErrorOf(HexBytes("c1"), [](Reader& r) { r.PeekType(); }),
              "MessagePack: expected a value, found reserved byte (0xc1) at byte 0");
    EXPECT_EQ(ErrorOf({}, [](Reader& r) { r.PeekType(); }),
              "MessagePack: expected a value, found end of input at byte 0");
}

// Each case: a valid int first, so the offset in the message is that of the bad value.
TEST(MessagePackReaderTests, WrongTypesNameExpectedFoundAndOffset) {
    // The expected part names the read that was called, so ReadString asks for "string" and
    // ReadNullableString for "string or nil". The found part names the exact form, such as fixstr
    // or str8, and not just the general type.
    const struct {
        const char* hex;
        std::function<void(Reader&)> read;
        const char* message;
    } cases[] = {
        {"a3 61 62 63", [](Reader& r) { r.ReadInt32(); }, "expected int32, found fixstr (0xa3) at byte 1"},
        {"ca 00 00 00 00", [](Reader& r) { r.ReadInt64(); },
         "expected int64, found float 32 (0xca) at byte 1"},
        {"93 01 02 03", [](Reader& r) { r.ReadMapHeader(); },
         "expected map, found fixarray (0x93) at byte 1"},
        {"81 a1 61 01", [](Reader& r) { r.ReadArrayHeader(); },
         "expected array, found fixmap (0x81) at byte 1"},
        {"01", [](Reader& r) { r.ReadBool(); }, "expected bool, found positive fixint (0x01) at byte 1"},
        {"c3", [](Reader& r) { r.ReadDouble(); }, "expected double, found true (0xc3) at byte 1"},
        {"d9 01 61", [](Reader& r) { r.ReadFloat(); }, "expected float, found str8 (0xd9) at byte 1"},
        {"c4 01 00", [](Reader& r) { r.ReadString(); }, "expected string, found bin8 (0xc4) at byte 1"},
        {"d4 01 00", [](Reader& r) { r.ReadNullableString(); },
         "expected string or nil, found fixext1 (0xd4) at byte 1"},
        {"c1", [](Reader& r) { r.ReadInt32(); }, "expected int32, found reserved byte (0xc1) at byte 1"},
        {"c1", [](Reader& r) { r.Skip(); }, "expected a value, found reserved byte (0xc1) at byte 1"},
        {"", [](Reader& r) { r.ReadBool(); }, "expected bool, found end of input at byte 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        std::vector<uint8_t> bytes = HexBytes(c.hex);
        // 0x07 is the integer 7 in a single byte, so every bad value starts at byte 1.
        bytes.insert(bytes.begin(), 0x07);
        Reader reader(bytes);
        EXPECT_EQ(reader.ReadInt32(), 7);
        try {
            c.read(reader);
            ADD_FAILURE() << "no error";
        } catch (const ReadError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("MessagePack: ") + c.message);
            // The offset is that of the first byte of the refused value, not of the place where
            // reading stopped.
            EXPECT_EQ(e.Offset(), 1u);
        }
    }
}

TEST(MessagePackReaderTests, TruncatedInputIsAnErrorAtEveryCut) {
    const std::vector<uint8_t> document = SampleDocument();
    {
        // The uncut document has to pass first; otherwise the errors expected below could come
        // from the document itself and not from the cut.
        Reader whole(document);
        Walk(whole);
        whole.ExpectEnd();
    }
    // The cuts run from an empty input to one that lacks only the last byte. The outer map is
    // incomplete in each of them, so both ways through the document must throw.
    for (size_t cut = 0; cut < document.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::vector<uint8_t> prefix(document.begin(),
                                          document.begin() + static_cast<std::ptrdiff_t>(cut));
        Reader skipping(prefix);
        EXPECT_THROW(skipping.Skip(), ReadError);
        Reader walking(prefix);
        EXPECT_THROW(Walk(walking), ReadError);
    }
    // For fixed-size values both numbers include the header byte: 1 + 8 = 9 bytes are needed, and
    // the 4 present are counted from byte 0.
    EXPECT_EQ(ErrorOf(HexBytes("cb 40 62 c0"), [](Reader& r) { r.ReadDouble(); }),
              "MessagePack: expected 9 bytes of double, found only 4 bytes left at byte 0");
    // A sized integer one byte short as the very last value.
    EXPECT_EQ(ErrorOf(HexBytes("ce 00 00 01"), [](Reader& r) { r.ReadInt64(); }),
              "MessagePack: expected 5 bytes of int64, found only 4 bytes left at byte 0");
    EXPECT_EQ(ErrorOf(HexBytes("d1 00"), [](Reader& r) { r.ReadInt32(); }),
              "MessagePack: expected 3 bytes of int32, found only 2 bytes left at byte 0");
    // The unsigned forms that int32 reads take inline, one byte short as the very last value.
    EXPECT_EQ(ErrorOf(HexBytes("cc"), [](Reader& r) { r.ReadInt32(); }),
              "MessagePack: expected 2 bytes of int32, found only 1 bytes left at byte 0");
    EXPECT_EQ(ErrorOf(HexBytes("cd 01"), [](Reader& r) { r.ReadInt32(); }),
              "MessagePack: expected 3 bytes of int32, found only 2 bytes left at byte 0");
}

TEST(MessagePackReaderTests, CountsBeyondTheRemainingBytesAreRefusedBeforeLooping) {
    // An element takes at least one byte and a map entry at least two, so 4294967295 entries need
    // 8589934590 bytes, more than 32 bits can count. For an ext the type byte is added to the
    // length, giving 4294967296, which would wrap to 0 in 32 bits. Here the bytes left are counted
    // after the header and length, so "de 00 03" with five bytes behind it reports 5.
    const struct {
        const char* hex;
        std::function<void(Reader&)> read;
        const char* message;
    } cases[] = {
        {"dd ff ff ff ff 01 02", [](Reader& r) { r.ReadArrayHeader(); },
         "expected array of 4294967295 elements (at least 4294967295 bytes), found only 2 bytes left at byte "
         "0"},
        {"df ff ff ff ff 01 02", [](Reader& r) { r.ReadMapHeader(); },
         "expected map of 4294967295 entries (at least 8589934590 bytes), found only 2 bytes left at byte 0"},
        {"de 00 03 a1 61 01 a1 62", [](Reader& r) { r.ReadMapHeader(); },
         "expected map of 3 entries (at least 6 bytes), found only 5 bytes left at byte 0"},
        {"91 dc 00 05 01 02 03 04", [](Reader& r) { r.Skip(); },
         "expected array of 5 elements (at least 5 bytes), found only 4 bytes left at byte 1"},
        {"db ff ff ff ff 61", [](Reader& r) { r.ReadString(); },
         "expected 4294967295 bytes of string, found only 1 bytes left at byte 0"},
        // A short string cut off as the last value: its bytes would end one past the input.
        {"a3 61 62", [](Reader& r) { r.ReadString(); },
         "expected 3 bytes of string, found only 2 bytes left at byte 0"},
        {"a3 61 62", [](Reader& r) { r.ReadNullableString(); },
         "expected 3 bytes of string or nil, found only 2 bytes left at byte 0"},
        {"c6 ff ff ff ff 61", [](Reader& r) { r.Skip(); },
         "expected 4294967295 bytes of bin, found only 1 bytes left at byte 0"},
        {"c9 ff ff ff ff 01 61", [](Reader& r) { r.Skip(); },
         "expected 4294967296 bytes of ext, found only 2 bytes left at byte 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(ErrorOf(HexBytes(c.hex), c.read), std::string("MessagePack: ") + c.message);
    }
    // Exactly enough bytes for the elements is fine.
    const std::vector<uint8_t> exact = HexBytes("de 00 02 a1 61 01 a1 62 02");
    // Two entries need at least four bytes and six follow the header, so the count is accepted.
    Reader reader(exact);
    EXPECT_EQ(reader.ReadMapHeader(), 2u);
}

TEST(MessagePackReaderTests, NestingDeeperThanTheGuardIsRefusedToReadsButSkippedWhole) {
    // Puts levels - 1 one-element arrays around the innermost text. That text brings the last
    // level itself, so "91 00" with 64 levels gives 64 headers and then the integer 0.
    auto nested = [](int levels, const char* innermost) {
        std::vector<uint8_t> bytes(static_cast<size_t>(levels - 1), 0x91);
        const std::vector<uint8_t> inner = HexBytes(innermost);
        bytes.insert(bytes.end(), inner.begin(), inner.end());
        return bytes;
    };
    // MaxDepth arrays, the innermost holding one int: fine for typed reads and for Skip.
    const std::vector<uint8_t> deepest = nested(Reader::MaxDepth, "91 00");
    {
        Reader reader(deepest);
        for (int i = 0; i < Reader::MaxDepth; ++i) {
            EXPECT_EQ(reader.ReadArrayHeader(), 1u);
        }
        EXPECT_EQ(reader.Depth(), Reader::MaxDepth);
        EXPECT_EQ(reader.ReadInt32(), 0);
        // Each array holds a single element, so reading the integer completes the innermost one
        // and with it all the levels around it.
        EXPECT_EQ(reader.Depth(), 0);
        reader.ExpectEnd();
        Reader skipping(deepest);
        skipping.Skip();
        skipping.ExpectEnd();
    }
    const std::string message =
        "MessagePack: expected at most 64 nested maps and arrays, found array at depth 65 at byte 64";
    // With one level more, the headers stand at bytes 0 to 64. The last of them is the 65th level,
    // which explains both numbers in the message.
    EXPECT_EQ(ErrorOf(nested(Reader::MaxDepth + 1, "91 00"), [](Reader& r) { Walk(r); }), message);

    // Skipping keeps no stack: a value nested far deeper is passed whole, inside an open level too.
    std::vector<uint8_t> deep = HexBytes("92");
    // Builds 10,000 arrays and, inside them, 10,000 maps. A map entry needs a key before its
    // value, so every map header is followed by the one-letter string "k"; the next header is then
    // the value.
    for (const uint8_t header : {0x91, 0x81}) {
        for (int i = 0; i < 10'000; ++i) {
            deep.push_back(header);
            if (header == 0x81) {
                deep.insert(deep.end(), {0xa1, 0x6b});
            }
        }
    }
    // The nil is the innermost value. The 0x2a after it is the integer 42, the second element of
    // the outer array, and it shows whether Skip stopped at the right byte.
    deep.push_back(0xc0);
    deep.push_back(0x2a);
    Reader skipping(deep);
    EXPECT_EQ(skipping.ReadArrayHeader(), 2u);
    skipping.Skip();
    // The outer array still has an element to come, so it alone is open. None of the skipped
    // levels may be left in the depth.
    EXPECT_EQ(skipping.Depth(), 1);
    EXPECT_EQ(skipping.ReadInt32(), 42);
    skipping.ExpectEnd();
    // A hostile file of nothing but nested headers runs out of bytes.
    EXPECT_EQ(ErrorOf(std::vector<uint8_t>(1'000'000, 0x91), [](Reader& r) { r.Skip(); }),
              "MessagePack: expected array of 1 elements (at least 1 bytes), found only 0 bytes left at byte "
              "999999");
}

TEST(MessagePackReaderTests, SkipPassesOneWholeValueWithEverythingNestedInIt) {
    std::vector<uint8_t> bytes = SampleDocument();
    bytes.push_back(0x2a);
    Reader reader(bytes);
    reader.Skip();
    // The position must be that of the added marker byte, the last one in the input.
    EXPECT_EQ(reader.Position(), bytes.size() - 1);
    EXPECT_EQ(reader.Remaining(), 1u);
    EXPECT_EQ(reader.ReadInt32(), 42);
    reader.ExpectEnd();

    // Every single form, each followed by a marker value.
    const char* forms[] = {
        "c0",
        "c2",
        "ca 00 00 00 00",
        "cb 00 00 00 00 00 00 00 00",
        "cf 00 00 00 00 00 00 00 00",
        "d3 00 00 00 00 00 00 00 00",
        "d9 01 61",
        "da 00 01 61",
        "db 00 00 00 01 61",
        "c4 01 00",
        "c5 00 01 00",
        "c6 00 00 00 01 00",
        "c7 01 05 00",
        "c8 00 01 05 00",
        "c9 00 00 00 01 05 00",
        "d4 05 00",
        "d5 05 00 00",
        "d6 05 00 00 00 00",
        "d7 05 00 00 00 00 00 00 00 00",
        "d8 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
        "90",
        "80",
        "dc 00 01 c0",
        "de 00 01 a0 c0",
        "dd 00 00 00 00",
        "df 00 00 00 00",
    };
    // The marker 0x7f reads as 127. If Skip stopped too early or went too far, either this read or
    // ExpectEnd would fail. The length of an ext leaves out its type byte: "c7 01 05 00" is a
    // header, length 1, a type and one byte of data.
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        std::vector<uint8_t> value = HexBytes(form);
        value.push_back(0x7f);
        Reader one(value);
        one.Skip();
        EXPECT_EQ(one.ReadInt32(), 127);
        one.ExpectEnd();
    }
}

// The way a keyed record reads: unknown keys are skipped whole, the following keys still read.
TEST(MessagePackReaderTests, SkippingAnUnknownEntryInsideAMap) {
    Writer writer;
    writer.WriteMapHeader(3);
    writer.WriteString("from_a_newer_version");
    writer.WriteArrayHeader(2);
    writer.WriteMapHeader(1);
    writer.WriteString("x");
    writer.WriteDouble(1.0);
    writer.WriteArrayHeader(0);
    writer.WriteString("level");
    writer.WriteInt(3);
    writer.WriteString("name");
    writer.WriteNil();

    Reader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadMapHeader(), 3u);
    EXPECT_EQ(reader.ReadString(), "from_a_newer_version");
    // Passes the array together with the map and the empty array inside it. The depth of 1
    // afterwards is the outer map, whose entry count has moved on by one, so the next read finds a
    // key.
    reader.Skip();
    EXPECT_EQ(reader.Depth(), 1);
    EXPECT_EQ(reader.ReadString(), "level");
    EXPECT_EQ(reader.ReadInt32(), 3);
    EXPECT_EQ(reader.ReadString(), "name");
    EXPECT_EQ(reader.ReadNullableString(), std::nullopt);
    // The nil was the last value of the third entry, so the map closed by itself; there is no call
    // to end a map or an array.
    EXPECT_EQ(reader.Depth(), 0);
    reader.ExpectEnd();
}

TEST(MessagePackReaderTests, ExpectEndRefusesTrailingBytesAndOpenLevels) {
    // Reading stops after the first integer, so the offset is where the trailing bytes begin.
    EXPECT_EQ(ErrorOf(HexBytes("01 02 03"), [](Reader& r) { r.ReadInt32(), r.ExpectEnd(); }),
              "MessagePack: expected end of input, found 2 trailing bytes at byte 1");
    // All four bytes have been read, but the array promised two elements and gave one. Reaching
    // the end of the bytes is therefore not enough; each open level must be complete as well.
    EXPECT_EQ(ErrorOf(HexBytes("92 d9 01 61"),
                      [](Reader& r) { r.ReadArrayHeader(), r.ReadString(), r.ExpectEnd(); }),
              "MessagePack: expected end of input, found a map or array still open with 1 elements to come "
              "at byte 4");
}

TEST(MessagePackReaderTests, ReadingAllocatesNothing) {
    const std::vector<uint8_t> document = SampleDocument();
    // Opened after the document is built, since building it allocates and would be counted too.
    // Walk can meet the limit of zero because strings are returned as views.
    Tests::AllocationScope allocations;
    Reader reader(document);
    Walk(reader);
    reader.ExpectEnd();
    Reader skipping(document);
    skipping.Skip();
    EXPECT_EQ(allocations.Count(), 0);
}

// Corrupting any byte of a valid document must give a ReadError or a clean read, never a crash.
TEST(MessagePackReaderTests, CorruptedBytesGiveReadErrorsOnly) {
    const std::vector<uint8_t> document = SampleDocument();
    const uint8_t replacements[] = {0x00, 0x7f, 0x80, 0x9f, 0xbf, 0xc0, 0xc1, 0xc7,
                                    0xcf, 0xd3, 0xd8, 0xdb, 0xdd, 0xdf, 0xff};
    // Puts each replacement at each position in a fresh copy, so headers, lengths and contents are
    // all hit, one byte at a time. Some results are still valid documents, which is why no error
    // is demanded.
    for (size_t i = 0; i < document.size(); ++i) {
        for (uint8_t replacement : replacements) {
            std::vector<uint8_t> bytes = document;
            bytes[i] = replacement;
            try {
                Reader walking(bytes);
                Walk(walking);
                walking.ExpectEnd();
            } catch (const ReadError&) {
            }
            // A separate try block, so that Skip is tested even when the walk has thrown. Only
            // ReadError is caught in both; another exception type would escape and fail the test.
            try {
                Reader skipping(bytes);
                skipping.Skip();
            } catch (const ReadError&) {
            }
        }
    }
}

// What an independent encoder packs (integral floats aside, which it turns into integers) reads back.
TEST(MessagePackReaderTests, ReadsWhatAnIndependentEncoderPacks) {
    // The values stand on both sides of the points where a wider form is needed: 127 fits in one
    // byte and 128 does not, and -32 is the last one-byte negative number before -33.
    const int64_t integers[] = {0,
                                127,
                                128,
                                255,
                                256,
                                65535,
                                65536,
                                4294967295,
                                4294967296,
                                std::numeric_limits<int64_t>::max(),
                                -1,
                                -32,
                                -33,
                                -128,
                                -129,
                                -32768,
                                -32769,
                                std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int64_t>::min()};
    // More than 65535 bytes, so the string needs a 32-bit length.
    const std::string longText(70000, 'q');
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(&buffer);
    packer.pack_map(4);
    packer.pack(std::string("ints"));
    packer.pack_array(std::size(integers));
    for (int64_t value : integers) {
        packer.pack_int64(value);
    }
    packer.pack(std::string("floats"));
    packer.pack_array(4);
    packer.pack_double(97.25);
    packer.pack_float(0.5f);
    packer.pack_double(150.0);  // comes out as an integer; the double reader takes it
    packer.pack_double(-1e-300);
    packer.pack(std::string("misc"));
    packer.pack_array(6);
    packer.pack_nil();
    packer.pack_true();
    packer.pack(std::string("Straße"));
    packer.pack(std::string(200, 's'));
    packer.pack(longText);
    packer.pack_array(0);
    packer.pack(std::string("foreign"));
    packer.pack_array(2);
    packer.pack_bin(3);
    packer.pack_bin_body("abc", 3);
    // The length comes first and the type second: five bytes of type 7.
    packer.pack_ext(5, 7);
    packer.pack_ext_body("12345", 5);

    // The buffer hands out char pointers while the reader takes uint8_t, hence the cast. The
    // reader works directly on the buffer, so nothing may be packed into it from here on.
    Reader reader(std::span(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size()));
    ASSERT_EQ(reader.ReadMapHeader(), 4u);
    EXPECT_EQ(reader.ReadString(), "ints");
    // ASSERT stops the test on a wrong count, since the reads after it would then be out of step
    // with the document.
    ASSERT_EQ(reader.ReadArrayHeader(), std::size(integers));
    for (int64_t value : integers) {
        EXPECT_EQ(reader.ReadInt64(), value);
    }
    EXPECT_EQ(reader.ReadString(), "floats");
    ASSERT_EQ(reader.ReadArrayHeader(), 4u);
    EXPECT_EQ(reader.ReadDouble(), 97.25);
    EXPECT_EQ(reader.ReadFloat(), 0.5f);
    EXPECT_EQ(reader.ReadDouble(), 150.0);
    EXPECT_EQ(reader.ReadDouble(), -1e-300);
    EXPECT_EQ(reader.ReadString(), "misc");
    ASSERT_EQ(reader.ReadArrayHeader(), 6u);
    EXPECT_EQ(reader.ReadNullableString(), std::nullopt);
    EXPECT_TRUE(reader.ReadBool());
    // Lengths are counted in bytes, not characters: the ß takes two in UTF-8.
    EXPECT_EQ(reader.ReadString(), "Straße");
    EXPECT_EQ(reader.ReadString(), std::string(200, 's'));
    EXPECT_EQ(reader.ReadString(), longText);
    EXPECT_EQ(reader.ReadArrayHeader(), 0u);
    EXPECT_EQ(reader.ReadString(), "foreign");
    EXPECT_EQ(reader.PeekType(), Type::Array);
    // Passes the binary and extension values at once, as part of the array that holds them.
    reader.Skip();
    reader.ExpectEnd();
}

}  // namespace
}  // namespace Orvane::Engine::MessagePack
