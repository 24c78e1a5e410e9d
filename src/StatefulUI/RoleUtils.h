#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "StatefulUI/Roles.h"

namespace Orvane::StatefulUI {

// One role enumeration as the lookups see it: the members' names and values in declaration order.
struct RoleEnumeration {
    std::string_view name;
    std::span<const std::string_view> names;
    std::span<const int32_t> values;
};

// A role kind as a value: RoleKind::Of<ButtonRoleAttribute>() is the button kind. Any other type, and a
// default RoleKind, is a kind without an enumeration.
class RoleKind {
public:
    constexpr RoleKind() = default;

    template <class Kind>
    static RoleKind Of() {
        return RoleKind();
    }

    // Null for a kind without an enumeration.
    constexpr const RoleEnumeration* enumeration() const { return enumeration_; }

    friend constexpr bool operator==(RoleKind, RoleKind) = default;

private:
    explicit constexpr RoleKind(const RoleEnumeration* enumeration) : enumeration_(enumeration) {}

    const RoleEnumeration* enumeration_ = nullptr;
};

#define ORVANE_DECLARE_ROLE_KIND(Enumeration, List) \
    template <>                                     \
    RoleKind RoleKind::Of<Enumeration##Attribute>();
ORVANE_ROLE_ENUMERATIONS(ORVANE_DECLARE_ROLE_KIND)
#undef ORVANE_DECLARE_ROLE_KIND

// Turns role numbers back into names for error messages, from fixed tables: nothing here allocates, and
// every answer points into static storage.
class RoleUtils {
public:
    RoleUtils() = delete;

    static RoleKind StateRoleType() { return RoleKind::Of<StateRoleAttribute>(); }
    static RoleKind AnimatorRoleType() { return RoleKind::Of<AnimatorRoleAttribute>(); }
    static RoleKind SequencerRoleType() { return RoleKind::Of<SequenceRoleAttribute>(); }
    static RoleKind ButtonRoleType() { return RoleKind::Of<ButtonRoleAttribute>(); }
    static RoleKind ContainerRoleType() { return RoleKind::Of<ContainerRoleAttribute>(); }
    static RoleKind DropdownRoleType() { return RoleKind::Of<DropdownRoleAttribute>(); }
    static RoleKind ImageRoleType() { return RoleKind::Of<ImageRoleAttribute>(); }
    static RoleKind InnerComponentRoleType() { return RoleKind::Of<InnerComponentRoleAttribute>(); }
    static RoleKind ObjectRoleType() { return RoleKind::Of<ObjectRoleAttribute>(); }
    static RoleKind SliderRoleType() { return RoleKind::Of<SliderRoleAttribute>(); }
    static RoleKind TextInputRoleType() { return RoleKind::Of<TextInputRoleAttribute>(); }
    static RoleKind TextRoleType() { return RoleKind::Of<TextRoleAttribute>(); }
    static RoleKind ToggleRoleType() { return RoleKind::Of<ToggleRoleAttribute>(); }
    static RoleKind VideoPlayerRoleType() { return RoleKind::Of<VideoPlayerRoleAttribute>(); }

    // The kind's enumeration, or null.
    static const RoleEnumeration* GetRoleType(RoleKind kind) { return kind.enumeration(); }
    // The member names in declaration order; the single name "Unknown" for a kind without enumeration.
    static std::span<const std::string_view> GetOptions(RoleKind kind);
    // The declaration position of the member with the value; 0 when no member has it.
    static int32_t GetIndex(RoleKind kind, int32_t value);
    // The value of the member at the position; 0 outside the list.
    static int32_t GetValue(RoleKind kind, int32_t index);
    // The member's name; "Unknown" (position 0) for a value no member has.
    static std::string_view GetName(RoleKind kind, int32_t value);
};

}  // namespace Orvane::StatefulUI
