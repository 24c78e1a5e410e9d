/*
 * Encodes values as MessagePack into a growing buffer, choosing the shortest form for lengths,
 * counts and integers. The used part is the first size_ bytes of buffer_; what lies beyond is room
 * to grow into. Each write claims its full size through Append and then fills it in. Nothing here
 * checks that a header is followed by as many values as it announces, so callers must keep that in
 * step.
 */
#include "Engine/MessagePack/Writer.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace Orvane::Engine::MessagePack {

namespace {

// Big-endian, as the format requires.
template <typename T>
void StoreBigEndian(uint8_t* out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
    }
}

// T fixes the width of the body, so the caller must have claimed 1 + sizeof(T) bytes.
template <typename T>
void WriteMarked(uint8_t* out, uint8_t marker, T value) {
    out[0] = marker;
    StoreBigEndian(out + 1, value);
}

constexpr size_t MaxLength = std::numeric_limits<uint32_t>::max();

}  // namespace

// Takes a total size, not an addition to what is used, and never shrinks the buffer.
void Writer::Reserve(size_t bytes) {
    if (bytes > buffer_.size()) {
        buffer_.resize(bytes);
    }
}

// Growth at least doubles the buffer, which keeps many small writes cheap: with 250 of 256 bytes
// used, asking for 10 makes it 512. The pointer holds only until the next call that may resize.
uint8_t* Writer::Append(size_t count) {
    if (buffer_.size() - size_ < count) {
        buffer_.resize(std::max(size_ + count, std::max<size_t>(256, buffer_.size() * 2)));
    }
    uint8_t* out = buffer_.data() + size_;
    size_ += count;
    return out;
}

// The low bits of fixBase are zero, so or-ing puts the count there: a map of 3 is 0x83, an array
// of 20 is dc 00 14. An oversized count throws before anything is appended.
void Writer::WriteHeader(size_t count, uint8_t fixBase, size_t fixMax, uint8_t marker16, uint8_t marker32) {
    if (count <= fixMax) {
        *Append(1) = static_cast<uint8_t>(fixBase | count);
    } else if (count <= std::numeric_limits<uint16_t>::max()) {
        WriteMarked(Append(3), marker16, static_cast<uint16_t>(count));
    } else if (count <= MaxLength) {
        WriteMarked(Append(5), marker32, static_cast<uint32_t>(count));
    } else {
        throw std::length_error("MessagePack: more than 2^32-1 elements cannot be written");
    }
}

void Writer::WriteMapHeader(size_t count) {
    WriteHeader(count, 0x80, 15, 0xde, 0xdf);
}

void Writer::WriteArrayHeader(size_t count) {
    WriteHeader(count, 0x90, 15, 0xdc, 0xdd);
}

// Header and text are claimed in one Append, so out stays valid for the copy. A 40-byte string
// starts with d9 28.
void Writer::WriteString(std::string_view utf8) {
    const size_t n = utf8.size();
    uint8_t* out;
    if (n <= 31) {
        out = Append(1 + n);
        *out++ = static_cast<uint8_t>(0xa0 | n);
    } else if (n <= std::numeric_limits<uint8_t>::max()) {
        out = Append(2 + n);
        WriteMarked(out, 0xd9, static_cast<uint8_t>(n));
        out += 2;
    } else if (n <= std::numeric_limits<uint16_t>::max()) {
        out = Append(3 + n);
        WriteMarked(out, 0xda, static_cast<uint16_t>(n));
        out += 3;
    } else if (n <= MaxLength) {
        out = Append(5 + n);
        WriteMarked(out, 0xdb, static_cast<uint32_t>(n));
        out += 5;
    } else {
        throw std::length_error("MessagePack: a string longer than 2^32-1 bytes cannot be written");
    }
    std::copy(utf8.begin(), utf8.end(), out);
}

void Writer::WriteNil() {
    *Append(1) = 0xc0;
}

void Writer::WriteBool(bool value) {
    *Append(1) = value ? 0xc3 : 0xc2;
}

// Non-negative values use the unsigned markers: 300 becomes cd 01 2c. Negative ones keep their low
// two's complement bytes, so -200 becomes d1 ff 38.
void Writer::WriteInt(int64_t value) {
    if (value >= 0) {
        const auto u = static_cast<uint64_t>(value);
        if (u <= 0x7f) {
            *Append(1) = static_cast<uint8_t>(u);
        } else if (u <= std::numeric_limits<uint8_t>::max()) {
            WriteMarked(Append(2), 0xcc, static_cast<uint8_t>(u));
        } else if (u <= std::numeric_limits<uint16_t>::max()) {
            WriteMarked(Append(3), 0xcd, static_cast<uint16_t>(u));
        } else if (u <= std::numeric_limits<uint32_t>::max()) {
            WriteMarked(Append(5), 0xce, static_cast<uint32_t>(u));
        } else {
            WriteMarked(Append(9), 0xcf, u);
        }
    } else if (value >= -32) {
        *Append(1) = static_cast<uint8_t>(value);  // negative fixint is the two's complement byte
    } else if (value >= std::numeric_limits<int8_t>::min()) {
        WriteMarked(Append(2), 0xd0, static_cast<uint8_t>(value));
    } else if (value >= std::numeric_limits<int16_t>::min()) {
        WriteMarked(Append(3), 0xd1, static_cast<uint16_t>(value));
    } else if (value >= std::numeric_limits<int32_t>::min()) {
        WriteMarked(Append(5), 0xd2, static_cast<uint32_t>(value));
    } else {
        WriteMarked(Append(9), 0xd3, static_cast<uint64_t>(value));
    }
}

// Stores the bit pattern unchanged, so whole numbers stay floats: 1.0 is ca 3f 80 00 00.
void Writer::WriteFloat(float value) {
    WriteMarked(Append(5), 0xca, std::bit_cast<uint32_t>(value));
}

void Writer::WriteDouble(double value) {
    WriteMarked(Append(9), 0xcb, std::bit_cast<uint64_t>(value));
}

}  // namespace Orvane::Engine::MessagePack
