/*
 * Writes and reads saved values, each in the encoding of its type. A string may live in two
 * places: a pending text in the arena block counts before the optional. Each step that stores a
 * string therefore has to settle which of the two holds.
 */
#include "Core/SaveTree/DataVar.h"

#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

namespace Detail {

void ReadText::Read(std::string_view text, std::optional<std::string>& value) {
    // An earlier block is the first choice, even for a short text: with capacity 40, 12 bytes
    // reuse it and 41 go on below.
    if (block_ && text.size() <= block_->capacity) {
        text.copy(Chars(), text.size());
        block_->size = static_cast<uint32_t>(text.size());
        block_->pending = true;
        return;
    }
    // A string's own buffer, or the one it has from before.
    const size_t room = value ? value->capacity() : std::string().capacity();
    // Drop is needed here because an older pending text would otherwise hide the new value.
    if (!arena_ || text.size() <= room) {
        Drop();
        if (value) {
            value->assign(text);
        } else {
            value.emplace(text);
        }
        return;
    }
    // Header and characters share one allocation, the characters starting right after the header.
    auto* block = static_cast<Block*>(arena_->Allocate(sizeof(Block) + text.size(), alignof(Block)));
    block->size = static_cast<uint32_t>(text.size());
    block->capacity = block->size;
    block->pending = true;
    block_ = block;
    text.copy(Chars(), text.size());
}

void ReadText::Take(std::optional<std::string>& value) const {
    if (value) {
        value->assign(Text());
    } else {
        value.emplace(Text());
    }
    // Cleared only after the copy, so a failed allocation leaves the text pending. The block stays
    // for later reads.
    block_->pending = false;
}

}  // namespace Detail

template <SaveValue T>
void DataVar<T>::Serialize(Engine::MessagePack::Writer& writer) const {
    if constexpr (std::same_as<T, bool>) {
        writer.WriteBool(value_);
    } else if constexpr (std::same_as<T, int32_t> || std::same_as<T, int64_t>) {
        writer.WriteInt(value_);
    } else if constexpr (std::same_as<T, float>) {
        writer.WriteFloat(value_);
    } else if constexpr (std::same_as<T, double>) {
        writer.WriteDouble(value_);
    } else if (read_.Pending()) {
        // Tested before value_, which may still hold an older text; writing from the block also
        // avoids building the string.
        writer.WriteString(read_.Text());
    } else if (value_) {
        writer.WriteString(*value_);
    } else {
        writer.WriteNil();
    }
}

template <SaveValue T>
void DataVar<T>::Deserialize(Engine::MessagePack::Reader& reader) {
    if constexpr (std::same_as<T, bool>) {
        value_ = reader.ReadBool();
    } else if constexpr (std::same_as<T, int32_t>) {
        value_ = reader.ReadInt32();
    } else if constexpr (std::same_as<T, int64_t>) {
        value_ = reader.ReadInt64();
    } else if constexpr (std::same_as<T, float>) {
        value_ = reader.ReadFloat();
    } else if constexpr (std::same_as<T, double>) {
        value_ = reader.ReadDouble();
    } else if (const std::optional<std::string_view> text = reader.ReadNullableString()) {
        read_.Read(*text, value_);
    } else {
        // Without this, a text pending from an earlier read would win over the nil.
        read_.Drop();
        value_.reset();
    }
}

template class DataVar<bool>;
template class DataVar<int32_t>;
template class DataVar<int64_t>;
template class DataVar<float>;
template class DataVar<double>;
template class DataVar<std::string>;

}  // namespace Orvane::Core
