/*
 * Decodes the MessagePack forms that the inline reads in the header pass on, and raises the
 * errors. A read peeks at the marker without moving, takes the bytes it needs after checking that
 * they are there, and then counts one value at the current level, which may close finished levels.
 * Container headers go through a depth check and a count check before a level opens. Skipping
 * works apart from the levels: it keeps its own tally and counts the whole value once at the end.
 */
#include "Engine/MessagePack/Reader.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/MessagePack/ReadError.h"

namespace Orvane::Engine::MessagePack {

namespace {

// Shifts in one byte at a time, most significant first: bytes 01 02 with width 2 give 0x0102, or
// 258. The width may be at most 8, or the first bytes are shifted out.
uint64_t LoadBigEndian(const uint8_t* p, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// Names a marker for error messages. The ranges are tested in rising order, so each test needs
// only its upper bound; the switch then sees just 0xc0 to 0xdf, and its default can only be 0xdf.
std::string_view MarkerName(uint8_t b) {
    if (b <= 0x7f)
        return "positive fixint";
    if (b <= 0x8f)
        return "fixmap";
    if (b <= 0x9f)
        return "fixarray";
    if (b <= 0xbf)
        return "fixstr";
    if (b >= 0xe0)
        return "negative fixint";
    switch (b) {
        case 0xc0:
            return "nil";
        case 0xc1:
            return "reserved byte";
        case 0xc2:
            return "false";
        case 0xc3:
            return "true";
        case 0xc4:
            return "bin8";
        case 0xc5:
            return "bin16";
        case 0xc6:
            return "bin32";
        case 0xc7:
            return "ext8";
        case 0xc8:
            return "ext16";
        case 0xc9:
            return "ext32";
        case 0xca:
            return "float 32";
        case 0xcb:
            return "float 64";
        case 0xcc:
            return "uint8";
        case 0xcd:
            return "uint16";
        case 0xce:
            return "uint32";
        case 0xcf:
            return "uint64";
        case 0xd0:
            return "int8";
        case 0xd1:
            return "int16";
        case 0xd2:
            return "int32";
        case 0xd3:
            return "int64";
        case 0xd4:
            return "fixext1";
        case 0xd5:
            return "fixext2";
        case 0xd6:
            return "fixext4";
        case 0xd7:
            return "fixext8";
        case 0xd8:
            return "fixext16";
        case 0xd9:
            return "str8";
        case 0xda:
            return "str16";
        case 0xdb:
            return "str32";
        case 0xdc:
            return "array16";
        case 0xdd:
            return "array32";
        case 0xde:
            return "map16";
        default:
            return "map32";
    }
}

// The same bits print differently by sign: all ones is 18446744073709551615 when aboveInt64 is set
// and -1 when it is not.
std::string IntegerText(uint64_t bits, bool aboveInt64) {
    return aboveInt64 ? fmt::format("integer {}", bits)
                      : fmt::format("integer {}", static_cast<int64_t>(bits));
}

}  // namespace

// Reports the marker at offset as the thing found, or the end of input if no byte is there. It
// never returns, so callers can use it to end a branch that yields no value.
void Reader::FailType(std::string_view expected, size_t offset) const {
    if (offset >= bytes_.size()) {
        throw ReadError(expected, "end of input", offset);
    }
    const uint8_t b = bytes_[offset];
    throw ReadError(expected, fmt::format("{} (0x{:02x})", MarkerName(b), b), offset);
}

// Leaves the position alone, so a caller can still hand the marker to another read or name its
// offset in an error.
uint8_t Reader::PeekByte(std::string_view expected) const {
    if (position_ >= bytes_.size()) {
        throw ReadError(expected, "end of input", position_);
    }
    return bytes_[position_];
}

// The length is compared with what remains rather than added to the position, so a huge announced
// length cannot overflow. The position moves only after the check; start serves the error alone.
const uint8_t* Reader::Take(size_t count, std::string_view expected, size_t start) {
    if (Remaining() < count) {
        throw ReadError(fmt::format("{} bytes of {}", count, expected),
                        fmt::format("only {} bytes left", Remaining()), start);
    }
    const uint8_t* p = bytes_.data() + position_;
    position_ += count;
    return p;
}

// Must be called with the position still on the marker, as it takes the marker and the width bytes
// behind it together. For d9 05 with width 1 it returns 5 and moves on by two bytes. Fixed-width
// float bodies are read through it too.
uint64_t Reader::TakeLength(size_t width, std::string_view expected, size_t start) {
    return LoadBigEndian(Take(1 + width, expected, start) + 1, width);
}

Type Reader::PeekType() const {
    const uint8_t b = PeekByte("a value");
    if (b <= 0x7f || b >= 0xe0)
        return Type::Integer;
    if (b <= 0x8f)
        return Type::Map;
    if (b <= 0x9f)
        return Type::Array;
    if (b <= 0xbf)
        return Type::String;
    switch (b) {
        case 0xc0:
            return Type::Nil;
        case 0xc1:
            // FailType does not return, so this case cannot fall into the bool cases below.
            FailType("a value", position_);
        case 0xc2:
        case 0xc3:
            return Type::Bool;
        case 0xc4:
        case 0xc5:
        case 0xc6:
            return Type::Binary;
        case 0xca:
        case 0xcb:
            return Type::Float;
        case 0xd9:
        case 0xda:
        case 0xdb:
            return Type::String;
        case 0xdc:
        case 0xdd:
            return Type::Array;
        case 0xde:
        case 0xdf:
            return Type::Map;
        default:
            break;
    }
    if (b >= 0xcc && b <= 0xd3)
        return Type::Integer;
    return Type::Extension;  // 0xc7-0xc9, 0xd4-0xd8
}

// Runs once the header is consumed, so Remaining() covers only the bytes after it. A map of 3
// entries needs at least 6 of them. The count comes from at most 4 bytes, so doubling it cannot
// overflow 64 bits.
void Reader::CheckCount(uint64_t count, bool map, size_t start) const {
    // Every element takes at least one byte, so a count beyond the rest of the input is garbage.
    const uint64_t elements = map ? count * 2 : count;
    if (elements > Remaining()) {
        throw ReadError(fmt::format("{} of {} {} (at least {} bytes)", map ? "map" : "array", count,
                                    map ? "entries" : "elements", elements),
                        fmt::format("only {} bytes left", Remaining()), start);
    }
}

// The depth test comes first because OpenLevel stores into levels_, which has exactly MaxDepth
// slots. It refuses an empty container at that depth as well, although that would need no slot.
void Reader::OpenContainer(uint64_t count, bool map, size_t start) {
    if (depth_ == MaxDepth) {
        throw ReadError(fmt::format("at most {} nested maps and arrays", MaxDepth),
                        fmt::format("{} at depth {}", map ? "map" : "array", depth_ + 1), start);
    }
    CheckCount(count, map, start);
    OpenLevel(map ? count * 2 : count);
}

// Handles both container kinds by swapping the marker bases; the 32-bit marker is the 16-bit one
// plus 1. For de 00 14 the count is 20, and the level opened expects 40 values. The result fits
// uint32_t, since no form carries more than 4 count bytes.
uint32_t Reader::ReadContainerHeader(bool map, std::string_view expected) {
    const size_t start = position_;
    const uint8_t b = PeekByte(expected);
    const uint8_t fixBase = map ? 0x80 : 0x90;
    const uint8_t marker16 = map ? 0xde : 0xdc;
    uint64_t count;
    if (b >= fixBase && b <= fixBase + 0x0f) {
        ++position_;
        count = b & 0x0f;
    } else if (b == marker16) {
        count = TakeLength(2, expected, start);
    } else if (b == marker16 + 1) {
        count = TakeLength(4, expected, start);
    } else {
        FailType(expected, start);
    }
    OpenContainer(count, map, start);
    return static_cast<uint32_t>(count);
}

// Expects the position on the marker that was passed in. The view returned points into the input,
// so it lasts only as long as those bytes do.
std::string_view Reader::ReadStringBody(uint8_t marker, std::string_view expected, size_t start) {
    size_t length;
    if (marker >= 0xa0 && marker <= 0xbf) {
        ++position_;
        length = marker & 0x1f;
    } else if (marker >= 0xd9 && marker <= 0xdb) {
        // The markers 0xd9, 0xda and 0xdb give length fields of 1, 2 and 4 bytes.
        length = TakeLength(size_t{1} << (marker - 0xd9), expected, start);
    } else {
        FailType(expected, start);
    }
    const uint8_t* p = Take(length, expected, start);
    CountValue();
    return {reinterpret_cast<const char*>(p), length};
}

std::string_view Reader::ReadStringSlow() {
    const size_t start = position_;
    return ReadStringBody(PeekByte("string"), "string", start);
}

std::optional<std::string_view> Reader::ReadNullableStringSlow() {
    const size_t start = position_;
    const uint8_t b = PeekByte("string or nil");
    if (b == 0xc0) {
        ++position_;
        // Nil fills a place in its map or array like any other value; left uncounted, the level
        // would never close.
        CountValue();
        return std::nullopt;
    }
    return ReadStringBody(b, "string or nil", start);
}

bool Reader::ReadBoolSlow() {
    const uint8_t b = PeekByte("bool");
    if (b != 0xc2 && b != 0xc3) {
        FailType("bool", position_);
    }
    ++position_;
    CountValue();
    return b == 0xc3;
}

// Decodes any integer form into 64 bits plus a flag for values above INT64_MAX. It does not call
// CountValue: the callers do that once, after they have taken the result.
Reader::Integer Reader::ReadInteger(std::string_view expected) {
    const size_t start = position_;
    const uint8_t b = PeekByte(expected);
    if (b <= 0x7f) {
        ++position_;
        return {b, false};
    }
    if (b >= 0xe0) {
        ++position_;
        // Going through int8_t extends the sign: 0xff becomes -1, with all 64 bits set.
        return {static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(b))), false};
    }
    if (b >= 0xcc && b <= 0xd3) {
        // uint8 to uint64, then int8 to int64: times and counts of a save, so read without a call.
        const size_t width = size_t{1} << ((b - 0xcc) & 3u);
        // Equal is too short as well, because the marker itself takes one of the remaining bytes.
        if (Remaining() <= width) {
            TakeLength(width, expected, start);  // throws: the value is cut short
        }
        uint64_t u = LoadBigEndian(bytes_.data() + position_ + 1, width);
        position_ += 1 + width;
        if (b <= 0xcf) {
            return {u, u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())};
        }
        // An int8 body of 0x80 has its top bit set, so the bits above it are filled and the value
        // reads as -128. Width 8 must stay out: it is complete already, and shifting by 64 would
        // be undefined.
        if (width < 8 && (u >> (8 * width - 1)) != 0) {
            u |= ~uint64_t{0} << (8 * width);  // sign-extend
        }
        return {u, false};
    }
    FailType(expected, start);
}

// Unlike the int32 read, this one throws on a value that does not fit instead of taking the
// nearest.
int64_t Reader::ReadInt64Slow() {
    const size_t start = position_;
    const Integer value = ReadInteger("int64");
    if (value.aboveInt64) {
        throw ReadError("int64", IntegerText(value.bits, true), start);
    }
    CountValue();
    return static_cast<int64_t>(value.bits);
}

// Clamps rather than fails: 3000000000 reads as 2147483647. The value is counted before the range
// test, so both outcomes leave the levels in step.
int32_t Reader::ReadInt32Slow() {
    const size_t start = position_;
    const Integer value = ReadInteger("int32");
    CountValue();
    const auto signedValue = static_cast<int64_t>(value.bits);
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // The flag has to be tested too, since a uint64 above INT64_MAX turns negative in the cast and
    // could pass for a small number.
    if (!value.aboveInt64 && signedValue >= low && signedValue <= high) {
        return static_cast<int32_t>(signedValue);
    }
    const auto result = static_cast<int32_t>(value.aboveInt64 || signedValue > high ? high : low);
    if (!narrowedInt32_) {
        narrowedInt32_ = true;
        Log::Warning(fmt::format("MessagePack: {} at byte {} is beyond the int32 range, read as {}",
                                 IntegerText(value.bits, value.aboveInt64), start, result));
    }
    return result;
}

// A float 32 widens without loss, while integers beyond 2^53 may be rounded. In the integer branch
// nothing has been consumed yet, so ReadInteger finds the marker where it expects it.
double Reader::ReadDoubleSlow() {
    const size_t start = position_;
    const uint8_t b = PeekByte("double");
    double result;
    if (b == 0xca) {
        result = std::bit_cast<float>(static_cast<uint32_t>(TakeLength(4, "double", start)));
    } else if (b == 0xcb) {
        result = std::bit_cast<double>(TakeLength(8, "double", start));
    } else {
        const Integer value = ReadInteger("double");
        result = value.aboveInt64 ? static_cast<double>(value.bits)
                                  : static_cast<double>(static_cast<int64_t>(value.bits));
    }
    CountValue();
    return result;
}

float Reader::ReadFloatSlow() {
    const size_t start = position_;
    const uint8_t b = PeekByte("float");
    float result;
    if (b == 0xca) {
        result = std::bit_cast<float>(static_cast<uint32_t>(TakeLength(4, "float", start)));
    } else if (b == 0xcb) {
        result = NarrowToFloat(std::bit_cast<double>(TakeLength(8, "float", start)), start);
    } else {
        const Integer value = ReadInteger("float");
        // Converts straight from the integer, so the value is rounded once and not a second time
        // by way of double.
        result = value.aboveInt64 ? static_cast<float>(value.bits)
                                  : static_cast<float>(static_cast<int64_t>(value.bits));
    }
    CountValue();
    return result;
}

// NaN, the infinities and values within range take the plain cast; only a finite value beyond the
// largest float goes on to the manual rounding and the warning.
float Reader::NarrowToFloat(double value, size_t start) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (!std::isfinite(value) || std::fabs(value) <= largest) {
        return static_cast<float>(value);
    }
    // Narrowing a finite double beyond the float range is undefined, so the rounding is spelled out:
    // up to half a unit above the largest float rounds down to it, from there (a tie goes to the even
    // neighbour, which is infinity) on to infinity.
    constexpr double roundsToInfinity = 0x1p128 - 0x1p103;
    // For example, 3.4028235e38 lies just above the largest float and rounds down to it, while
    // 1e39 becomes infinity.
    const float magnitude = std::fabs(value) < roundsToInfinity ? std::numeric_limits<float>::max()
                                                                : std::numeric_limits<float>::infinity();
    const float result = std::signbit(value) ? -magnitude : magnitude;
    if (!narrowedFloat_) {
        narrowedFloat_ = true;
        Log::Warning(fmt::format("MessagePack: float 64 {} at byte {} is beyond the float range, read as {}",
                                 value, start, result));
    }
    return result;
}

// Passes one value, or just the header of a map or array, and returns how many values must still
// be passed because of it. It leaves depth_ and remaining_ alone, so nested containers open no
// levels here.
uint64_t Reader::SkipLongHead() {
    const size_t start = position_;
    const uint8_t b = PeekByte("a value");
    if (b <= 0x7f || b >= 0xe0) {
        ++position_;
        return 0;
    }
    // Through SkipHead, a short map, array or string comes here only when the bytes it announces are
    // not all there; the messages are only made on failure.
    if (b <= 0x9f) {
        ++position_;
        const bool map = b <= 0x8f;
        const uint64_t elements = ElementsOf(b);
        // The marker has been stepped over, so this compares with the bytes after it; CheckCount
        // makes the same comparison and therefore throws.
        if (elements > Remaining()) {
            CheckCount(b & 0x0fu, map, start);
        }
        return elements;
    }
    if (b <= 0xbf) {
        ++position_;
        const size_t length = b & 0x1fu;
        if (length > Remaining()) {
            Take(length, "string", start);
        }
        position_ += length;
        return 0;
    }
    size_t size = 0;  // bytes of the whole value, marker included, for fixed-size forms
    switch (b) {
        case 0xc0:
        case 0xc2:
        case 0xc3:
            size = 1;
            break;
        case 0xc1:
            FailType("a value", start);
        case 0xc4:
        case 0xc5:
        case 0xc6: {
            // Length fields are 1, 2 and 4 bytes for 0xc4 to 0xc6. Take moves past the data, so
            // size stays 0 and the step at the end is not repeated.
            const uint64_t length = TakeLength(size_t{1} << (b - 0xc4), "bin", start);
            Take(length, "bin", start);
            break;
        }
        case 0xc7:
        case 0xc8:
        case 0xc9: {
            const uint64_t length = TakeLength(size_t{1} << (b - 0xc7), "ext", start);
            Take(1 + length, "ext", start);  // the extension type byte, then the data
            break;
        }
        case 0xca:
            size = 5;
            break;
        case 0xcb:
            size = 9;
            break;
        case 0xcc:
        case 0xcd:
        case 0xce:
        case 0xcf:
            size = 1 + (size_t{1} << (b - 0xcc));
            break;
        case 0xd0:
        case 0xd1:
        case 0xd2:
        case 0xd3:
            size = 1 + (size_t{1} << (b - 0xd0));
            break;
        case 0xd4:
        case 0xd5:
        case 0xd6:
        case 0xd7:
        case 0xd8:
            size = 2 + (size_t{1} << (b - 0xd4));
            // Marker, type byte and data: 0xd4 takes 3 bytes in total, 0xd8 takes 18.
            break;
        case 0xd9:
        case 0xda:
        case 0xdb: {
            const uint64_t length = TakeLength(size_t{1} << (b - 0xd9), "string", start);
            Take(length, "string", start);
            break;
        }
        case 0xdc:
        case 0xdd:
        case 0xde:
        default: {
            // Only 0xdc to 0xdf reach this case, and the upper two are maps.
            const bool map = b >= 0xde;
            const uint64_t count = TakeLength(b == 0xdc || b == 0xde ? 2 : 4, map ? "map" : "array", start);
            CheckCount(count, map, start);
            return map ? 2 * count : count;
        }
    }
    // Zero means that the case above has already moved the position.
    if (size > 0) {
        if (Remaining() < size) {
            Take(size, MarkerName(b), start);  // throws; the name is only worked out for the message
        }
        position_ += size;
    }
    return 0;
}

void Reader::Skip() {
    // Only the number of values still to pass is kept: no stack, so no depth limit is needed. Every
    // header takes a byte at least and announces no more values than bytes are left, so the number
    // cannot overflow.
    uint64_t pending = 1;
    do {
        // Each head settles one value and adds those it announces. The subtraction wraps for a
        // plain value, and the unsigned sum then comes out one lower. An array of two integers
        // takes pending from 1 to 2, 1 and 0.
        pending += SkipHead() - 1;
    } while (pending > 0);
    // Counted once, at the caller's level, since the nested values never went through CountValue.
    CountValue();
}

// Having no bytes left is not enough. In 92 91 01 the outer array of two passes its count check,
// but the inner array uses up both bytes, so one element is still owed at the end.
void Reader::ExpectEnd() const {
    if (Remaining() > 0) {
        throw ReadError("end of input", fmt::format("{} trailing bytes", Remaining()), position_);
    }
    if (depth_ > 0) {
        throw ReadError("end of input",
                        fmt::format("a map or array still open with {} elements to come", remaining_),
                        position_);
    }
}

}  // namespace Orvane::Engine::MessagePack
