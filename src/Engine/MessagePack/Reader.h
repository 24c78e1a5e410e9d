#pragma once

#include <array>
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
// counts are checked against them before anyone loops over the elements, and nesting is limited to
// MaxDepth map or array levels. Any problem throws ReadError; after that the reader must be discarded.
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

    // Element counts; a map of n entries is followed by n key-value pairs.
    uint32_t ReadMapHeader();
    uint32_t ReadArrayHeader();
    // A string; nil is an error here (map keys are never null).
    std::string_view ReadString();
    // A string or nil (std::nullopt).
    std::optional<std::string_view> ReadNullableString();
    bool ReadBool();
    // Any integer form; a value outside the target range is an error.
    int32_t ReadInt32();
    int64_t ReadInt64();
    // Float 32, float 64 or any integer form. A finite double beyond the float range is an error.
    float ReadFloat();
    double ReadDouble();
    // Skips one whole value with everything nested in it, including binary and extension values.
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

    uint8_t PeekByte(std::string_view expected) const;
    // Checks that `count` bytes follow the current position and returns them; `start` is where the value
    // began.
    const uint8_t* Take(size_t count, std::string_view expected, size_t start);
    uint64_t TakeLength(size_t width, std::string_view expected, size_t start);
    Integer ReadInteger(std::string_view expected);
    std::string_view ReadStringBody(uint8_t marker, std::string_view expected, size_t start);
    uint32_t ReadContainerHeader(bool map, std::string_view expected);
    void OpenContainer(uint64_t count, bool map, size_t start);
    void SkipHead();
    [[noreturn]] void FailType(std::string_view expected, size_t offset) const;

    // One whole value has been consumed at the current level; closes the levels it completes.
    void CountValue() {
        if (depth_ > 0) {
            --levels_[depth_ - 1];
        }
        CloseFinishedLevels();
    }
    void CloseFinishedLevels() {
        while (depth_ > 0 && levels_[depth_ - 1] == 0) {
            --depth_;
        }
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    int depth_ = 0;
    // Elements still to come at each open level.
    std::array<uint64_t, MaxDepth> levels_{};
};

}  // namespace Orvane::Engine::MessagePack
