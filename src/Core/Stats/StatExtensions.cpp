/*
 * Converts stat kinds to and from their names through a table expanded from the same list as the
 * enum. A kind's number is its index in the table, so finding a name is a direct lookup, while
 * finding a kind is a linear, case-sensitive search.
 */
#include "Core/Stats/StatExtensions.h"

#include "Core/Stats/StatAssets.h"

#include <array>
#include <string_view>

namespace Orvane::Core {

namespace {
// Indexed by number: the list gives each kind the next number, which the check below holds it to.
constexpr std::array<std::string_view, statTypeCount> names{
#define ORVANE_STAT_TYPE_NAME(name, number) #name,
    ORVANE_STAT_TYPES(ORVANE_STAT_TYPE_NAME)
#undef ORVANE_STAT_TYPE_NAME
};

// Expands to one test per list entry, run at compile time. A 5 following a 3 meets next == 4 and
// stops the build.
constexpr bool NumbersRunInOrder() {
    int32_t next = 0;
#define ORVANE_STAT_TYPE_CHECK(name, number)            \
    if (static_cast<int32_t>(StatType::name) != next++) \
        return false;
    ORVANE_STAT_TYPES(ORVANE_STAT_TYPE_CHECK)
#undef ORVANE_STAT_TYPE_CHECK
    return next == statTypeCount;
}
static_assert(NumbersRunInOrder(), "Stat kinds are numbered 0, 1, 2, ... in list order");
}  // namespace

std::string GetName(StatType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= statTypeCount)
        return std::to_string(index);
    return std::string(names[static_cast<size_t>(index)]);
}

std::optional<StatType> StatTypeFromName(std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<StatType>(i);
    return std::nullopt;
}

StatType ReadStatType(const Engine::AssetNode& node) {
    const std::string name = node.AsString();
    if (const std::optional<StatType> type = StatTypeFromName(name))
        return *type;
    // No return follows, so Fail must not come back here.
    node.Fail("names no stat");
}

}  // namespace Orvane::Core
