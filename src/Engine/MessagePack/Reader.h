#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Engine/MessagePack/ReadError.h"

namespace Orvane::Engine::MessagePack {

enum class Type : uint8_t { Nil, Bool, Integer, Float, String, Binary, Array, Map, Extension };

// Reads MessagePack values one by one from bytes it does not own and never allocates (strings are views
// into the input). The input is treated as hostile: every read checks the bytes that remain, container
// counts are checked against them before anyone loops over the elements, and the maps and arrays that
// callers open are limited to MaxDepth levels. Skip passes a value of any depth, as it keeps no stack.
// Any problem throws ReadError; after that the reader must be discarded.
//
// Open levels are tracked by the reader itself: a level opens with its header and closes once all its
// elements (two per map entry) have been read or skipped, so callers never close levels by hand.
class Reader {
public:
    // Deep enough for any save tree, shallow enough that nested garbage is refused at once.
    static constexpr int MaxDepth = 64;

    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Type of the next value without consuming it. Throws at the end of input and on the reserved byte 0xc1.
    Type PeekType() const;

    // The reads below take the common short forms inline and leave every other form, and every error, to
    // the general code out of line, which starts over from the same position.

    // Element counts; a map of n entries is followed by n key-value pairs.
    uint32_t ReadMapHeader() {
        const uint8_t b = NextByteOr(0);
        if (b >= 0x80 && b <= 0x8f && FitsLevel(2 * size_t{b & 0x0fu})) {
            ++position_;
            OpenLevel(2 * uint64_t{b & 0x0fu});
            return b & 0x0fu;
        }
        return ReadContainerHeader(true, "map");
    }
    uint32_t ReadArrayHeader() {
        const uint8_t b = NextByteOr(0);
        if (b >= 0x90 && b <= 0x9f && FitsLevel(b & 0x0fu)) {
            ++position_;
            OpenLevel(b & 0x0fu);
            return b & 0x0fu;
        }
        return ReadContainerHeader(false, "array");
    }
    // A string; nil is an error here (map keys are never null).
    std::string_view ReadString() {
        const uint8_t b = NextByteOr(0);
        if (b >= 0xa0 && b <= 0xbf && (b & 0x1fu) < Remaining()) {
            return TakeFixString(b);
        }
        return ReadStringSlow();
    }
    // A string or nil (std::nullopt).
    std::optional<std::string_view> ReadNullableString() {
        const uint8_t b = NextByteOr(0);
        if (b >= 0xa0 && b <= 0xbf && (b & 0x1fu) < Remaining()) {
            return TakeFixString(b);
        }
        return ReadNullableStringSlow();
    }
    bool ReadBool() {
        const uint8_t b = NextByteOr(0);
        if (b == 0xc2 || b == 0xc3) {
            ++position_;
            CountValue();
            return b == 0xc3;
        }
        return ReadBoolSlow();
    }
    // Any integer form. One outside the int32 range reads as the nearest int32, and the first such value of
    // a reader logs a warning: one odd number is no reason to give up a whole save.
    int32_t ReadInt32() {
        const uint8_t b = NextByteOr(0xc1);
        if (b <= 0x7f || b >= 0xe0) {
            return static_cast<int8_t>(TakeFixInt(b));
        }
        // uint8 and uint16: the levels and counts that records keep.
        if (b == 0xcc && Remaining() >= 2) {
            return static_cast<int32_t>(TakeBigEndian(1));
        }
        if (b == 0xcd && Remaining() >= 3) {
            return static_cast<int32_t>(TakeBigEndian(2));
        }
        return ReadInt32Slow();
    }
    int64_t ReadInt64() {
        const uint8_t b = NextByteOr(0xc1);
        if (b <= 0x7f || b >= 0xe0) {
            return static_cast<int8_t>(TakeFixInt(b));
        }
        // uint32: the times in whole seconds that records keep.
        if (b == 0xce && Remaining() >= 5) {
            return TakeBigEndian32();
        }
        return ReadInt64Slow();
    }
    // Float 32, float 64 or any integer form. A float 64 beyond the float range reads as the nearest
    // float (infinity past the largest), and the first such value of a reader logs a warning.
    float ReadFloat() {
        if (NextByteOr(0) == 0xca && Remaining() >= 5) {
            return std::bit_cast<float>(TakeBigEndian32());
        }
        return ReadFloatSlow();
    }
    double ReadDouble() {
        if (NextByteOr(0) == 0xcb && Remaining() >= 9) {
            return std::bit_cast<double>(TakeBigEndian64());
        }
        return ReadDoubleSlow();
    }
    // Skips one whole value with everything nested in it, including binary and extension values, however
    // deeply it nests: it is not one the caller reads.
    void Skip();

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    // Open map or array levels.
    int Depth() const { return depth_; }
    // Throws unless every byte has been read and no map or array is left open.
    void ExpectEnd() const;

private:
    struct Integer {
        uint64_t bits;
        bool aboveInt64;  // a uint64 beyond INT64_MAX; otherwise bits holds an int64
    };

    // The next byte, or `fallback` at the end of the input (a byte the caller's fast path does not take).
    uint8_t NextByteOr(uint8_t fallback) const {
        return position_ < bytes_.size() ? bytes_[position_] : fallback;
    }
    // Whether a container of `elements` may open here: the depth allows it and every element can still
    // have a byte after the header byte.
    bool FitsLevel(size_t elements) const { return depth_ < MaxDepth && elements < Remaining(); }
    std::string_view TakeFixString(uint8_t marker) {
        const size_t length = marker & 0x1fu;
        const auto* text = reinterpret_cast<const char*>(bytes_.data() + position_ + 1);
        position_ += 1 + length;
        CountValue();
        return {text, length};
    }
    uint8_t TakeFixInt(uint8_t marker) {
        ++position_;
        CountValue();
        return marker;
    }
    // An unsigned body of 1 or 2 bytes after its marker; the caller has checked that all of it is there.
    uint32_t TakeBigEndian(size_t width) {
        const uint8_t* p = bytes_.data() + position_ + 1;
        position_ += 1 + width;
        CountValue();
        return width == 1 ? p[0] : (uint32_t{p[0]} << 8) | p[1];
    }
    // A float 32 or float 64 body after its marker; the caller has checked that all of it is there.
    uint32_t TakeBigEndian32() {
        const uint8_t* p = bytes_.data() + position_ + 1;
        position_ += 5;
        CountValue();
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    }
    uint64_t TakeBigEndian64() {
        const uint8_t* p = bytes_.data() + position_ + 1;
        position_ += 9;
        CountValue();
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value = (value << 8) | p[i];
        }
        return value;
    }

    std::string_view ReadStringSlow();
    std::optional<std::string_view> ReadNullableStringSlow();
    bool ReadBoolSlow();
    int32_t ReadInt32Slow();
    int64_t ReadInt64Slow();
    float ReadFloatSlow();
    double ReadDoubleSlow();

    uint8_t PeekByte(std::string_view expected) const;
    // Checks that `count` bytes follow the current position and returns them; `start` is where the value
    // began.
    const uint8_t* Take(size_t count, std::string_view expected, size_t start);
    uint64_t TakeLength(size_t width, std::string_view expected, size_t start);
    Integer ReadInteger(std::string_view expected);
    std::string_view ReadStringBody(uint8_t marker, std::string_view expected, size_t start);
    uint32_t ReadContainerHeader(bool map, std::string_view expected);
    // The container header of `count` elements (two per map entry) has been consumed.
    void CheckCount(uint64_t count, bool map, size_t start) const;
    void OpenContainer(uint64_t count, bool map, size_t start);
    // The header of a container of `elements` elements (checked already) has been consumed.
    void OpenLevel(uint64_t elements) {
        --remaining_;
        if (elements > 0) {
            levels_[depth_++] = remaining_;
            remaining_ = elements;
        } else {
            CloseFinishedLevels();
        }
    }
    // The values a fixmap (two per entry) or fixarray marker announces.
    static uint64_t ElementsOf(uint8_t marker) {
        return marker <= 0x8f ? 2 * uint64_t{marker & 0x0fu} : marker & 0x0fu;
    }
    // Consumes one value, or only the header of a map or array; returns how many values that header
    // announces. The short forms a skipped record is mostly made of are passed here, inline; every other
    // form and every error in SkipLongHead.
    uint64_t SkipHead() {
        const uint8_t b = NextByteOr(0xc1);
        if (b <= 0x7f || b >= 0xe0) {
            ++position_;
            return 0;
        }
        if (b >= 0xa0 && b <= 0xbf && (b & 0x1fu) < Remaining()) {
            position_ += 1 + (b & 0x1fu);
            return 0;
        }
        if (b >= 0x80 && b <= 0x9f && ElementsOf(b) < Remaining()) {
            ++position_;
            return ElementsOf(b);
        }
        return SkipLongHead();
    }
    uint64_t SkipLongHead();
    float NarrowToFloat(double value, size_t start);
    [[noreturn]] void FailType(std::string_view expected, size_t offset) const;

    // One whole value has been consumed at the current level; closes the levels it completes.
    void CountValue() {
        // A level can only be finished by its own last element, so the walk outwards starts at zero.
        if (--remaining_ == 0) {
            CloseFinishedLevels();
        }
    }
    void CloseFinishedLevels() {
        while (depth_ > 0 && remaining_ == 0) {
            remaining_ = levels_[--depth_];
        }
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    // Elements still to come at the innermost open level: one counter that every value's read counts
    // down. Outside any level it starts too high to reach zero, as no input holds that many values.
    uint64_t remaining_ = ~uint64_t{0};
    int depth_ = 0;
    bool narrowedFloat_ = false;
    bool narrowedInt32_ = false;
    // What remaining_ was at each enclosing level when the next one opened.
    std::array<uint64_t, MaxDepth> levels_{};
};

}  // namespace Orvane::Engine::MessagePack
