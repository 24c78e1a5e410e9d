#pragma once

#include "Core/GameData/DataVar.h"

namespace Orvane::Core {

// Stores a value in a saved variable without calling its handlers, for records that write straight
// into their variables (a position written every frame). The variable has no such setter of its own,
// so the value goes in the way a save file's value does: through the variable's reader, from a reused
// per-thread buffer, allocating nothing once the buffer has grown (strings aside).
template <SaveValue T>
void StoreWithoutNotifying(DataVar<T>& variable, const typename DataVar<T>::ValueType& value);

extern template void StoreWithoutNotifying(DataVar<bool>&, const bool&);
extern template void StoreWithoutNotifying(DataVar<int32_t>&, const int32_t&);
extern template void StoreWithoutNotifying(DataVar<int64_t>&, const int64_t&);
extern template void StoreWithoutNotifying(DataVar<float>&, const float&);
extern template void StoreWithoutNotifying(DataVar<double>&, const double&);
extern template void StoreWithoutNotifying(DataVar<std::string>&, const std::optional<std::string>&);

}  // namespace Orvane::Core
