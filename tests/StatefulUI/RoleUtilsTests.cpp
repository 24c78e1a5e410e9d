/*
 * Checks the lookups between a role's number, name and position for a given role kind. The kind
 * selects the enumeration to search, and a lookup that finds nothing answers with "Unknown" or 0
 * instead of failing. The last test requires these lookups to work without allocating memory.
 */
#include "StatefulUI/RoleUtils.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "Support/AllocationCounter.h"

namespace Orvane::StatefulUI {
namespace {

// A type with no role enumeration, used to form a kind the lookups do not know.
struct NotARoleKind {};

TEST(RoleUtils, NamesAValueByItsMemberOrUnknown) {
    struct Case {
        RoleKind kind;
        int32_t value;
        std::string_view name;
    };
    // Covers members with positive and negative numbers, 0, and a number no member has. The last
    // case repeats the number of "Close" under the text kind, so names must be searched within one
    // kind.
    const std::vector<Case> cases{
        {RoleUtils::ButtonRoleType(), -1261564850, "Close"},
        {RoleUtils::ButtonRoleType(), 12345, "Unknown"},
        {RoleUtils::ButtonRoleType(), 0, "Unknown"},
        {RoleUtils::ButtonRoleType(), -9999998, "ExpensiveTraining"},
        {RoleUtils::StateRoleType(), 230203941, "Invisible"},
        {RoleUtils::SequencerRoleType(), 1970350489, "Timer"},
        // The number of a button role means nothing to another kind.
        {RoleUtils::TextRoleType(), -1261564850, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoleUtils::GetName(c.kind, c.value), c.name) << c.value;
}

TEST(RoleUtils, FindsPositionsAndValuesInDeclarationOrder) {
    EXPECT_EQ(RoleUtils::GetIndex(RoleUtils::ContainerRoleType(), -371851144), 18);
    // An unknown number gives position 0, which is also the position of "Unknown", so the result
    // alone does not tell a failed lookup from a real one.
    EXPECT_EQ(RoleUtils::GetIndex(RoleUtils::ContainerRoleType(), 12345), 0);
    EXPECT_EQ(RoleUtils::GetValue(RoleUtils::ImageRoleType(), 12), -623062521);
    // Position 12 still gives a member's number, while 13 and -1 give 0 and throw nothing.
    EXPECT_EQ(RoleUtils::GetValue(RoleUtils::ImageRoleType(), 13), 0);
    EXPECT_EQ(RoleUtils::GetValue(RoleUtils::ImageRoleType(), -1), 0);

    const std::vector<std::string_view> toggles{"Unknown", "All",   "Weapons", "Foots",
                                                "Bodies",  "Hands", "Heads"};
    const auto options = RoleUtils::GetOptions(RoleUtils::ToggleRoleType());
    EXPECT_EQ(std::vector<std::string_view>(options.begin(), options.end()), toggles);
}

TEST(RoleUtils, AKindWithoutEnumerationKnowsOnlyUnknown) {
    // Both a kind made from an unrelated type and a default-made kind must behave alike.
    for (const RoleKind kind : {RoleKind::Of<NotARoleKind>(), RoleKind()}) {
        EXPECT_EQ(RoleUtils::GetRoleType(kind), nullptr);
        const auto options = RoleUtils::GetOptions(kind);
        ASSERT_EQ(options.size(), 1u);
        // The list of options is never empty, so a caller can rely on entry 0.
        EXPECT_EQ(options[0], "Unknown");
        EXPECT_EQ(RoleUtils::GetIndex(kind, -1261564850), 0);
        EXPECT_EQ(RoleUtils::GetValue(kind, 0), 0);
        EXPECT_EQ(RoleUtils::GetName(kind, -1261564850), "Unknown");
    }
}

TEST(RoleUtils, LookupsAllocateNothing) {
    const RoleKind kinds[] = {RoleUtils::ButtonRoleType(), RoleUtils::StateRoleType(), RoleKind()};
    // Collects something from every result, so the calls have a use and need no check inside the
    // measured part.
    size_t characters = 0;
    // Opened after the kinds are made, so that just the lookups are counted.
    Tests::AllocationScope allocations;
    for (const RoleKind kind : kinds) {
        characters += RoleUtils::GetName(kind, -1261564850).size();
        characters += RoleUtils::GetName(kind, 12345).size();
        characters += RoleUtils::GetOptions(kind).size();
        characters += static_cast<size_t>(RoleUtils::GetIndex(kind, 230203941));
        // Adds 0 or 1 instead of the number itself, which may be negative and would wrap when
        // converted to size_t.
        characters += static_cast<size_t>(RoleUtils::GetValue(kind, 3) != 0);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(characters, 0u);
}

}  // namespace
}  // namespace Orvane::StatefulUI
