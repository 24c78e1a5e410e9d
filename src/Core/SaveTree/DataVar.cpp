#include "Core/SaveTree/DataVar.h"

#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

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
        // Into the string already there, so a read of a known save reuses its capacity.
        if (value_) {
            value_->assign(*text);
        } else {
            value_.emplace(*text);
        }
    } else {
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
