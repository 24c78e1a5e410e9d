#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Orvane::Engine::MessagePack {

// Appends MessagePack values to a byte buffer. Integers take their shortest form; floats and doubles
// always keep their float 32 / float 64 form, even when integral, because the reader of the save tree
// knows each value's type and integral doubles must round-trip as doubles.
// The buffer keeps its capacity across Clear(), so repeated saves stop allocating once it has grown.
class Writer {
public:
    Writer() = default;
    explicit Writer(size_t initialCapacity) { Reserve(initialCapacity); }

    // Counts above 2^32 - 1 and longer strings have no encoding and throw std::length_error.
    void WriteMapHeader(size_t count);
    void WriteArrayHeader(size_t count);
    // UTF-8 bytes as given; a null string is WriteNil().
    void WriteString(std::string_view utf8);
    void WriteNil();
    void WriteBool(bool value);
    void WriteInt(int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);

    std::span<const uint8_t> Bytes() const { return {buffer_.data(), size_}; }
    size_t Size() const { return size_; }
    size_t Capacity() const { return buffer_.size(); }
    void Clear() { size_ = 0; }
    void Reserve(size_t bytes);

private:
    // Room for `count` more bytes; returns where they go.
    uint8_t* Append(size_t count);
    void WriteHeader(size_t count, uint8_t fixBase, size_t fixMax, uint8_t marker16, uint8_t marker32);

    // Sized rather than reserved so the bytes past size_ stay writable without a reallocation check per byte.
    std::vector<uint8_t> buffer_;
    size_t size_ = 0;
};

}  // namespace Orvane::Engine::MessagePack
