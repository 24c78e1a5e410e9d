#include "StatefulUI/Roles.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "StatefulUI/RoleHash.h"
#include "StatefulUI/RoleUtils.h"

namespace Orvane::StatefulUI {
namespace {

static_assert(static_cast<int32_t>(ButtonRole::Close) == -1261564850);
static_assert(static_cast<int32_t>(ButtonRole::MergeAll) == -9999999);
static_assert(static_cast<int32_t>(StateRole::Invisible) == 230203941);
static_assert(static_cast<int32_t>(VideoPlayerRole::Unknown) == 0);

struct Enumeration {
    RoleKind kind;
    std::string_view name;
    size_t members;
    std::string_view last;
};

// Every kind with its enumeration, so that a member lost or moved while editing the lists shows.
const std::vector<Enumeration>& Enumerations() {
    static const std::vector<Enumeration> all{
        {RoleUtils::SequencerRoleType(), "SequenceRole", 8, "Timer"},
        {RoleUtils::AnimatorRoleType(), "AnimatorRole", 1, "Unknown"},
        {RoleUtils::ButtonRoleType(), "ButtonRole", 49, "ExpensiveTraining"},
        {RoleUtils::ContainerRoleType(), "ContainerRole", 19, "Tiers"},
        {RoleUtils::DropdownRoleType(), "DropdownRole", 2, "Language"},
        {RoleUtils::ImageRoleType(), "ImageRole", 13, "Weapon"},
        {RoleUtils::InnerComponentRoleType(), "InnerComponentRole", 62, "FourthStat"},
        {RoleUtils::ObjectRoleType(), "ObjectRole", 12, "Debug"},
        {RoleKind::Of<ScrollerItemRoleAttribute>(), "ScrollerItemRole", 1, "Unknown"},
        {RoleKind::Of<ScrollerRoleAttribute>(), "ScrollerRole", 1, "Unknown"},
        {RoleUtils::SliderRoleType(), "SliderRole", 3, "Weight"},
        {RoleUtils::StateRoleType(), "StateRole", 34, "Maxxed"},
        {RoleUtils::TextInputRoleType(), "TextInputRole", 2, "Opinion"},
        {RoleUtils::TextRoleType(), "TextRole", 44, "TierText"},
        {RoleUtils::ToggleRoleType(), "ToggleRole", 7, "Heads"},
        {RoleUtils::VideoPlayerRoleType(), "VideoPlayerRole", 1, "Unknown"},
    };
    return all;
}

TEST(Roles, EachKindHasItsEnumerationWithEveryMember) {
    for (const Enumeration& expected : Enumerations()) {
        SCOPED_TRACE(std::string(expected.name));
        const RoleEnumeration* enumeration = RoleUtils::GetRoleType(expected.kind);
        ASSERT_NE(enumeration, nullptr);
        EXPECT_EQ(enumeration->name, expected.name);
        ASSERT_EQ(enumeration->names.size(), expected.members);
        ASSERT_EQ(enumeration->values.size(), expected.members);
        EXPECT_EQ(enumeration->names.front(), "Unknown");
        EXPECT_EQ(enumeration->values.front(), 0);
        EXPECT_EQ(enumeration->names.back(), expected.last);
    }
}

struct StoredValue {
    std::string_view enumeration;
    std::string_view name;
    int32_t value;
};

// The members whose number is not the hash of their name.
const std::vector<StoredValue> kNotHashes{
    {"SequenceRole", "Timer", 1970350489},
    {"ButtonRole", "Mount", -621863124},
    {"ButtonRole", "MergeAll", -9999999},
    {"ButtonRole", "ExpensiveTraining", -9999998},
    {"ContainerRole", "Tiers", -371851144},
    {"ImageRole", "CurrentTier", 32465153},
    {"ImageRole", "NextTier", 95329123},
    {"ImageRole", "RarityNext", 489123421},
    {"ImageRole", "Weapon", -623062521},
    {"InnerComponentRole", "Weapon", -1992731460},
    {"InnerComponentRole", "Armor", 1635522034},
    {"InnerComponentRole", "AbilityStars", -372660708},
    {"InnerComponentRole", "Mount", 529134542},
    {"InnerComponentRole", "FourthStat", 529134533},
    {"ObjectRole", "FadeGroup", 1081293077},
    {"ObjectRole", "Debug", 1081293079},
    {"StateRole", "AbilityUnlocked", 1203465414},
    {"StateRole", "AbilityLocked", 1203465413},
    {"StateRole", "HasAbility", 1203465412},
    {"StateRole", "NoAbility", 1203465411},
    {"StateRole", "Unlocked", 228492339},
    {"StateRole", "Locked", 223492349},
    {"StateRole", "Visible", 230203940},
    {"StateRole", "Invisible", 230203941},
    {"StateRole", "Preview", 240203942},
    {"StateRole", "Maxxed", 240203945},
    {"TextRole", "AbilityDescription", -1966746967},
    {"TextRole", "NextLevel", -837446988},
    {"TextRole", "Daily", 612345253},
    {"TextRole", "Instantly", 83219623},
    {"TextRole", "First", -832196233},
    {"TextRole", "Second", -832196251},
    {"TextRole", "Third", -832196299},
    {"TextRole", "TierText", -832196300},
};

std::u16string Widen(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

TEST(Roles, MembersCarryTheHashOfTheirNameOrTheirStoredNumber) {
    size_t notHashesSeen = 0;
    size_t hashes = 0;
    for (const Enumeration& kind : Enumerations()) {
        const RoleEnumeration& enumeration = *RoleUtils::GetRoleType(kind.kind);
        for (size_t i = 1; i < enumeration.names.size(); ++i) {
            const std::string_view name = enumeration.names[i];
            const int32_t value = enumeration.values[i];
            SCOPED_TRACE(std::string(enumeration.name) + "." + std::string(name));
            const StoredValue* stored = nullptr;
            for (const StoredValue& candidate : kNotHashes)
                if (candidate.enumeration == enumeration.name && candidate.name == name)
                    stored = &candidate;
            if (stored != nullptr) {
                ++notHashesSeen;
                EXPECT_EQ(value, stored->value);
                EXPECT_NE(value, RoleHash(Widen(name)));
            } else {
                ++hashes;
                EXPECT_EQ(value, RoleHash(Widen(name)));
            }
        }
    }
    EXPECT_EQ(notHashesSeen, kNotHashes.size());
    EXPECT_EQ(hashes, 209u);
}

}  // namespace
}  // namespace Orvane::StatefulUI
