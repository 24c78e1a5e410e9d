#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Core/Stats/Stat.h"
#include "Core/Stats/StatType.h"
#include "Core/Utils/IntHashMap.h"

namespace Orvane::Core {

// The name of a kind as written in the code ("Speed" for 36); a number outside the kinds gives its
// digits.
std::string GetName(StatType type);
// The kind written as `name` (as GetName gives it); none for a name of no kind.
std::optional<StatType> StatTypeFromName(std::string_view name);

namespace Detail {
// A stat map holds stats by pointer: Stat* where the model keeps them elsewhere,
// std::unique_ptr<Stat> where the map owns them.
template <class StatHandle>
Stat& StatOf(const IntHashMap<StatHandle>& map, StatType type) {
    const int32_t slot = TryGetIndex(map, static_cast<int32_t>(type));
    if (slot < 0 || !GetValueByIndex(map, slot))
        throw std::out_of_range("The stat map has no " + GetName(type));
    return *GetValueByIndex(map, slot);
}
}  // namespace Detail

// Seconds between attacks: AttackRate shortened by AdditionalAttackSpeed. Both stats must be in the map.
template <class StatHandle>
double GetAttackRate(const IntHashMap<StatHandle>& map) {
    return Detail::StatOf(map, StatType::AttackRate).Value() /
           Detail::StatOf(map, StatType::AdditionalAttackSpeed).Value();
}

}  // namespace Orvane::Core
