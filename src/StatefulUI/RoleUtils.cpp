/*
 * Builds constant name and value tables from the role lists and answers lookups between a role's
 * number, position and name. Each list is expanded twice, once for names and once for values, so
 * the same position in both tables means the same member. A RoleKind carries a pointer to its
 * table, and a kind without one gets the answers for Unknown.
 */
#include "StatefulUI/RoleUtils.h"

#include <array>
#include <cstddef>

namespace Orvane::StatefulUI {

namespace {

#define ORVANE_ROLE_NAME(name, value) std::string_view{#name},
// The braces make a number outside the int32_t range a compile error instead of wrapping it.
#define ORVANE_ROLE_VALUE(name, value) int32_t{value},

// A new role pasted in with a number already in use would make one of them unreachable by name.
template <std::size_t N>
constexpr bool ValuesAreDistinctAfterUnknown(const std::array<int32_t, N>& values) {
    // Position 0 must be number 0, because GetIndex and GetValue both return 0 when they find
    // nothing.
    if (values[0] != 0)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (values[i] == values[j])
                return false;
    return true;
}

#define ORVANE_ROLE_TABLE(Enumeration, List)                              \
    constexpr std::array k##Enumeration##Names{List(ORVANE_ROLE_NAME)};   \
    constexpr std::array k##Enumeration##Values{List(ORVANE_ROLE_VALUE)}; \
    static_assert(k##Enumeration##Names[0] == "Unknown" &&                \
                  ValuesAreDistinctAfterUnknown(k##Enumeration##Values)); \
    constexpr RoleEnumeration k##Enumeration{#Enumeration, k##Enumeration##Names, k##Enumeration##Values};
ORVANE_ROLE_ENUMERATIONS(ORVANE_ROLE_TABLE)
#undef ORVANE_ROLE_TABLE

constexpr std::array<std::string_view, 1> kEmptyOptions{"Unknown"};

}  // namespace

#define ORVANE_DEFINE_ROLE_KIND(Enumeration, List)    \
    template <>                                       \
    RoleKind RoleKind::Of<Enumeration##Attribute>() { \
        return RoleKind(&k##Enumeration);             \
    }
ORVANE_ROLE_ENUMERATIONS(ORVANE_DEFINE_ROLE_KIND)
#undef ORVANE_DEFINE_ROLE_KIND

std::span<const std::string_view> RoleUtils::GetOptions(RoleKind kind) {
    if (const RoleEnumeration* enumeration = kind.enumeration())
        return enumeration->names;
    return kEmptyOptions;
}

// Scans in list order: for ToggleRole, 949732048 is found at position 5, Hands.
int32_t RoleUtils::GetIndex(RoleKind kind, int32_t value) {
    if (const RoleEnumeration* enumeration = kind.enumeration())
        for (std::size_t i = 0; i < enumeration->values.size(); ++i)
            if (enumeration->values[i] == value)
                return static_cast<int32_t>(i);
    return 0;
}

int32_t RoleUtils::GetValue(RoleKind kind, int32_t index) {
    const RoleEnumeration* enumeration = kind.enumeration();
    if (enumeration == nullptr || index < 0 || static_cast<std::size_t>(index) >= enumeration->values.size())
        return 0;
    return enumeration->values[static_cast<std::size_t>(index)];
}

std::string_view RoleUtils::GetName(RoleKind kind, int32_t value) {
    // The position is in range: names and values have equal length, and kEmptyOptions has an
    // element 0.
    return GetOptions(kind)[static_cast<std::size_t>(GetIndex(kind, value))];
}

}  // namespace Orvane::StatefulUI
