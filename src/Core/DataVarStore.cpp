/*
 * Encodes a value as MessagePack and has the variable decode it again through Deserialize. The
 * write call is picked at compile time from T; strings alone also choose at run time, since theirs
 * may be absent.
 */
#include "Core/DataVarStore.h"

#include "Engine/MessagePack/Reader.h"
#include "Engine/MessagePack/Writer.h"

namespace Orvane::Core {

template <SaveValue T>
void StoreWithoutNotifying(DataVar<T>& variable, const typename DataVar<T>::ValueType& value) {
    // Each T has its own buffer on each thread. Clear drops the previous value, which the reader
    // would otherwise meet first.
    thread_local Engine::MessagePack::Writer buffer(16);
    buffer.Clear();
    if constexpr (std::same_as<T, bool>) {
        buffer.WriteBool(value);
    } else if constexpr (std::same_as<T, int32_t> || std::same_as<T, int64_t>) {
        buffer.WriteInt(value);
    } else if constexpr (std::same_as<T, float>) {
        buffer.WriteFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        buffer.WriteDouble(value);
    } else if (value.has_value()) {
        buffer.WriteString(*value);
    } else {
        buffer.WriteNil();
    }
    Engine::MessagePack::Reader reader(buffer.Bytes());
    variable.Deserialize(reader);
}

// The template body is in this source file, so a further T needs a line here and its extern twin
// in the header.
template void StoreWithoutNotifying(DataVar<bool>&, const bool&);
template void StoreWithoutNotifying(DataVar<int32_t>&, const int32_t&);
template void StoreWithoutNotifying(DataVar<int64_t>&, const int64_t&);
template void StoreWithoutNotifying(DataVar<float>&, const float&);
template void StoreWithoutNotifying(DataVar<double>&, const double&);
template void StoreWithoutNotifying(DataVar<std::string>&, const std::optional<std::string>&);

}  // namespace Orvane::Core
