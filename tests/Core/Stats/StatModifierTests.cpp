/*
 * Checks a stat modifier on its own: its text, its value per level, its conditions, its sort order
 * and its change notifications. SetValue and UpdateValue store a value and call the onChange
 * handlers, whereas NextLevelValue and GetValueAtLevel only evaluate the level function. A
 * modifier applies to a tag when its enabled check passes and its filter, if it has one, accepts
 * the tag.
 */
#include "Core/Stats/StatModifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Orvane::Core::StatModifier;
using Orvane::Core::StatModType;
using Orvane::Core::StatTag;
using Orvane::Core::StatType;

namespace {

TEST(StatModifierText, LeadMarkMultiplierAndTail) {
    struct Case {
        StatModType type;
        double value;
        bool viewAsPercent;
        const char* expected;
    };
    // Percent types and ViewAsPercent put "%" in place of the suffix and a plus before positive
    // values; zero gets no sign. ViewAsPercent also multiplies by 100, so 0.1 shows as "+10%".
    // Exactly -1 reads "Infinite" for either kind, while -1.0000001 is printed as an ordinary
    // number.
    const Case cases[] = {
        {StatModType::PercentAdd, 25, false, "+25%"},
        {StatModType::PercentMult, 25, false, "+25%"},
        {StatModType::PercentMult, -20, false, "-20%"},
        {StatModType::PercentAdd, 0, false, "0%"},
        {StatModType::PercentAdd, 1500, false, "+1.5K%"},
        {StatModType::Flat, 1500, false, "1.5K sec"},
        {StatModType::Flat, -3, false, "-3 sec"},
        {StatModType::Base, 12.5, false, "12.5 sec"},
        {StatModType::Flat, 0.1, true, "+10%"},
        {StatModType::PercentAdd, 0.25, true, "+25%"},
        {StatModType::Flat, -1, false, "Infinite"},
        {StatModType::PercentMult, -1, true, "Infinite"},
        {StatModType::Flat, -1.0000001, false, "-1.00 sec"},
    };
    for (const Case& c : cases) {
        StatModifier mod("m", StatType::Damage, nullptr, c.type, 0, " sec");
        mod.ViewAsPercent = c.viewAsPercent;
        mod.SetValue(c.value);
        EXPECT_EQ(mod.ToString(), c.expected) << c.value;
    }

    // The prefix stands between the sign and the number.
    StatModifier withPrefix("m", StatType::Damage, nullptr, StatModType::PercentAdd, 0, "", "x");
    withPrefix.SetValue(5);
    EXPECT_EQ(withPrefix.ToString(), "+x5%");
}

TEST(StatModifierText, NextLevelValueShowsTheLevelFunctionAndStoresNothing) {
    // The function gives 10 x level - 31: 19 at level 5, 9 at level 4 and -1 at level 3.
    StatModifier mod(
        "m", StatType::Damage, [](int level) { return level * 10.0 - 31; }, StatModType::Flat);
    int changes = 0;
    mod.onChange.Add([&changes] { ++changes; });
    EXPECT_EQ(mod.NextLevelValue(5), "19");
    EXPECT_EQ(mod.NextLevelValue(3), "-1");  // only the current value reads as infinite
    EXPECT_EQ(mod.GetValueAtLevel(4), 9);
    EXPECT_EQ(mod.value, 0);
    EXPECT_EQ(changes, 0);

    // Unlike the calls above, this stores 9 and notifies once.
    mod.UpdateValue(4);
    EXPECT_EQ(mod.value, 9);
    EXPECT_EQ(changes, 1);
}

TEST(StatModifierChecks, EnabledCheckComesBeforeTheTagFilter) {
    // Tags are compared by address, so two variables holding the same 0 are still different tags.
    const int tagged = 0;
    const int other = 0;
    bool enabled = true;
    auto filter = [&tagged](StatTag tag) { return tag == &tagged; };
    // Captured by reference, so flipping enabled takes effect at the next query without touching
    // the modifier.
    auto enabledCheck = [&enabled] { return enabled; };

    StatModifier plain("m", StatType::Health, nullptr, StatModType::Flat);
    EXPECT_FALSE(plain.hasTagFilter || plain.hasEnabledCheck);
    EXPECT_TRUE(plain.IsEnabled());
    EXPECT_TRUE(plain.IsApplicable(&other));

    StatModifier both("m", StatType::Health, nullptr, StatModType::Flat, 0, "", "", false, filter,
                      enabledCheck);
    EXPECT_TRUE(both.hasTagFilter && both.hasEnabledCheck);
    EXPECT_TRUE(both.IsApplicable(&tagged));
    EXPECT_FALSE(both.IsApplicable(&other));
    // A null tag is still put to the filter, which rejects it.
    EXPECT_FALSE(both.IsApplicable(nullptr));
    enabled = false;
    EXPECT_FALSE(both.IsEnabled());
    // The tag matches, but a disabled modifier applies to nothing.
    EXPECT_FALSE(both.IsApplicable(&tagged));

    // A null filter leaves hasTagFilter false, so the enabled check alone decides for whatever tag
    // is passed.
    StatModifier enabledOnly("m", StatType::Health, nullptr, StatModType::Flat, 0, "", "", false, nullptr,
                             enabledCheck);
    EXPECT_FALSE(enabledOnly.hasTagFilter);
    EXPECT_FALSE(enabledOnly.IsApplicable(&tagged));
    enabled = true;
    EXPECT_TRUE(enabledOnly.IsApplicable(&other));
}

TEST(StatModifierOrder, ComparesTypeFirstThenOrder) {
    auto make = [](StatModType type, int order) {
        return std::make_unique<StatModifier>("m", StatType::Damage, nullptr, type, order);
    };
    const auto flatLate = make(StatModType::Flat, 5);
    const auto percentEarly = make(StatModType::PercentAdd, 0);
    const auto percentLate = make(StatModType::PercentAdd, 1);
    const auto percentEarlyToo = make(StatModType::PercentAdd, 0);
    // The type outweighs the order: Flat with order 5 still sorts before PercentAdd with order 0.
    EXPECT_LT(flatLate->CompareTo(*percentEarly), 0);
    EXPECT_GT(percentEarly->CompareTo(*flatLate), 0);
    EXPECT_LT(percentEarly->CompareTo(*percentLate), 0);
    // Two distinct modifiers compare equal when type and order agree.
    EXPECT_EQ(percentEarly->CompareTo(*percentEarlyToo), 0);
    EXPECT_TRUE(percentEarly->IsPercent());
    EXPECT_FALSE(flatLate->IsPercent());
}

TEST(StatModifierSubscription, SubscribingCallsEveryHandlerOnceAndDisposingRemovesIt) {
    StatModifier mod("m", StatType::Damage, nullptr, StatModType::Flat);
    int first = 0;
    int second = 0;
    const auto handle = mod.Subscribe([&first] { ++first; });
    mod.Subscribe([&second] { ++second; });
    // Subscribing notifies all present handlers: first runs for its own subscription and again for
    // the second one.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    handle.Dispose();
    mod.SetValue(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

}  // namespace
