/*
 * Checks how a stat combines its base value with modifiers and how it caches the result. Adding,
 * removing or changing a modifier marks the stat dirty; the next Value() recomputes, rounds to
 * four decimals, stores the result and passes the old and new values to the handlers.
 * GetFinalValue returns the unrounded number, which lets the tests compare the arithmetic itself.
 * The fixture owns the modifiers and outlives the stats declared in a test body, so a stat's
 * pointers stay valid until it is gone.
 */
#include "Core/Stats/Stat.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Support/AllocationCounter.h"

using Orvane::Core::Stat;
using Orvane::Core::StatModifier;
using Orvane::Core::StatModType;
using Orvane::Core::StatTag;
using Orvane::Core::StatType;

namespace {

// Slightly below 0.01, so percentages come out a little short. Expected values must be built from
// this constant to match.
constexpr double percent = 0.009999999776482582;  // the single-precision 0.01

// Owns the modifiers of one test; each is built with a value already set.
class StatFixture : public ::testing::Test {
protected:
    // The pointer stays valid until the fixture is destroyed: the vector may move its unique_ptrs
    // as it grows, but not the modifiers they own.
    StatModifier* Mod(StatModType type, double value, int order = 0) {
        auto& mod =
            mods_.emplace_back(std::make_unique<StatModifier>("m", StatType::Damage, nullptr, type, order));
        mod->SetValue(value);
        return mod.get();
    }
    StatModifier* DisabledMod(StatModType type, double value, int order = 0) {
        StatModifier* mod = Mod(type, value, order);
        mod->Enabled = [] { return false; };
        // The constructor got no check and left this flag false, so it has to be set together with
        // the function.
        mod->hasEnabledCheck = true;
        return mod;
    }

    // Records every notification of a stat.
    struct Recorder {
        std::vector<std::pair<double, double>> calls;
        Stat::Handler Handler() {
            // The handler keeps a pointer to this recorder, so the recorder must stay in place
            // while the stat can still notify.
            return [this](const double& oldValue, const double& newValue) {
                calls.emplace_back(oldValue, newValue);
            };
        }
    };

private:
    std::vector<std::unique_ptr<StatModifier>> mods_;
};

using StatValue = StatFixture;
using StatCache = StatFixture;

TEST_F(StatValue, WorkedExampleAppliesKindsInOrderWhateverTheOrderOfAddition) {
    Stat stat("Damage", 100);
    stat.AddModifier(Mod(StatModType::PercentMult, 100));
    stat.AddModifier(Mod(StatModType::PercentAdd, 50, 1));
    stat.AddModifier(Mod(StatModType::PercentAdd, 10, 0));
    stat.AddModifier(Mod(StatModType::Flat, 20));
    stat.AddModifier(Mod(StatModType::PercentAdd, 15, 0));

    // ((100 + 20) x 1.25 x 1.5) x 2, short of 450 by the error of the single-precision factor.
    const double unrounded = stat.GetFinalValue(nullptr, stat.baseValue, 0);
    EXPECT_DOUBLE_EQ(unrounded, 449.9999896064401);
    // Rounding to four decimals removes the error and gives exactly 450.
    EXPECT_EQ(stat.Value(), 450);

    // The list is kept sorted by type and then by order, so the PercentMult added first ends up
    // last, and the order 1 PercentAdd follows both of order 0.
    const StatModType expected[] = {StatModType::Flat, StatModType::PercentAdd, StatModType::PercentAdd,
                                    StatModType::PercentAdd, StatModType::PercentMult};
    // Stops the test on a wrong length, since the loop below reads five elements.
    ASSERT_EQ(stat.statModifiers.length, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stat.statModifiers.data[i]->type, expected[i]) << i;
    EXPECT_EQ(stat.statModifiers.data[3]->order, 1);
}

TEST_F(StatValue, RoundsTheFinalValueToFourDecimalsHalvesToEven) {
    struct Case {
        double computed;
        double stored;
    };
    // The halves used here are exact in binary, so they are real ties and go to the even digit.
    // The last value is so large that doubles near it lie 16 apart. It has no decimals to round,
    // and scaled by 10000 it would pass the 64-bit integer range, so it must come back unchanged.
    const Case cases[] = {
        {12.345678, 12.3457},
        {1.03125, 1.0312},  // 10312.5 -> 10312
        {1.09375, 1.0938},  // 10937.5 -> 10938
        {-1.03125, -1.0312},
        {0.00004, 0},
        {0.00006, 0.0001},
        {42, 42},
        {1.2345678901234567e17, 1.2345678901234567e17},
    };
    for (const Case& c : cases) {
        Stat stat("s", c.computed);
        EXPECT_EQ(stat.Value(), c.stored) << c.computed;
    }

    Stat withModifier("s", 1);
    withModifier.AddModifier(Mod(StatModType::Flat, 0.03125));
    // 1 + 0.03125 is the same tie as above, now reached through a modifier.
    EXPECT_EQ(withModifier.Value(), 1.0312);
}

TEST_F(StatValue, MinusOneIsInfiniteAndNoModifierChangesIt) {
    Stat infiniteBase("s", -1);
    infiniteBase.AddModifier(Mod(StatModType::Flat, 5));
    infiniteBase.AddModifier(Mod(StatModType::PercentMult, 100));
    // As plain arithmetic this would be (-1 + 5) x 2 = 8; the infinite base stops both modifiers.
    EXPECT_EQ(infiniteBase.Value(), Stat::infinite);

    Stat infiniteBaseDisabledOverride("s", -1);
    // A disabled override does not replace the base, so the stat remains infinite and the Flat 1
    // is ignored.
    infiniteBaseDisabledOverride.AddModifier(DisabledMod(StatModType::Base, 7));
    infiniteBaseDisabledOverride.AddModifier(Mod(StatModType::Flat, 1));
    EXPECT_EQ(infiniteBaseDisabledOverride.Value(), -1);

    Stat overriddenBase("s", -1);
    // An enabled override replaces the base before the infinity test, so the sum is 7 + 1 = 8.
    overriddenBase.AddModifier(Mod(StatModType::Base, 7));
    overriddenBase.AddModifier(Mod(StatModType::Flat, 1));
    EXPECT_EQ(overriddenBase.Value(), 8);

    Stat infiniteModifier("s", 10);
    infiniteModifier.AddModifier(Mod(StatModType::Base, 3));
    // Of two Base modifiers the later in order wins. Here that is -1, which makes the stat
    // infinite and shuts out the Flat and the PercentAdd.
    infiniteModifier.AddModifier(Mod(StatModType::Base, -1, 1));
    infiniteModifier.AddModifier(Mod(StatModType::Flat, 5));
    infiniteModifier.AddModifier(Mod(StatModType::PercentAdd, 50));
    EXPECT_EQ(infiniteModifier.Value(), -1);
}

TEST_F(StatValue, PercentAddOfOneOrderIsSummedAndAppliedOnce) {
    Stat sameOrder("s", 100);
    sameOrder.AddModifier(Mod(StatModType::PercentAdd, 10, 0));
    sameOrder.AddModifier(Mod(StatModType::PercentAdd, 10, 0));
    // One order is summed first: 10 + 10 gives a factor of about 1.2 and a value near 120.
    EXPECT_DOUBLE_EQ(sameOrder.GetFinalValue(nullptr, 100, 0), 100 * (1 + 20 * percent));

    Stat twoOrders("s", 100);
    twoOrders.AddModifier(Mod(StatModType::PercentAdd, 10, 1));
    twoOrders.AddModifier(Mod(StatModType::PercentAdd, 10, 0));
    // Two orders multiply one after the other: 1.1 x 1.1 gives about 121.
    EXPECT_DOUBLE_EQ(twoOrders.GetFinalValue(nullptr, 100, 0), 100 * (1 + 10 * percent) * (1 + 10 * percent));
}

TEST_F(StatValue, ADisabledPercentAddTakesNoPartInItsGroupWhereverItStands) {
    const double values[] = {10, 20, 30};
    // Puts the disabled modifier first, in the middle and last in its group, since the sum must be
    // closed correctly in each position.
    for (int disabled = 0; disabled < 3; ++disabled) {
        Stat stat("s", 100);
        for (int i = 0; i < 3; ++i)
            stat.AddModifier(i == disabled ? DisabledMod(StatModType::PercentAdd, values[i])
                                           : Mod(StatModType::PercentAdd, values[i]));
        // A later group must not pick up a sum left over from this one.
        stat.AddModifier(Mod(StatModType::PercentAdd, 40, 1));
        // With the 10 disabled the sum is 50, and the value is about 100 x 1.5 x 1.4 = 210.
        const double sum = 60 - values[disabled];
        EXPECT_DOUBLE_EQ(stat.GetFinalValue(nullptr, 100, 0), 100 * (1 + sum * percent) * (1 + 40 * percent))
            << "disabled " << disabled;
    }

    Stat onlyDisabled("s", 100);
    onlyDisabled.AddModifier(DisabledMod(StatModType::PercentAdd, 50));
    onlyDisabled.AddModifier(DisabledMod(StatModType::PercentMult, 50));
    // With nothing enabled the base comes through untouched, so an exact comparison holds.
    EXPECT_EQ(onlyDisabled.Value(), 100);
}

TEST_F(StatValue, TagFiltersChooseTheModifiersOfATaggedValue) {
    // Equal values on purpose: the filter tells the tags apart by address.
    const int pistol = 0;
    const int rifle = 0;
    Stat stat("s", 10);
    StatModifier* pistolOnly = Mod(StatModType::Flat, 5);
    pistolOnly->Filter = [&pistol](StatTag tag) { return tag == &pistol; };
    pistolOnly->hasTagFilter = true;
    stat.AddModifier(pistolOnly);
    stat.AddModifier(Mod(StatModType::Flat, 0.123456));

    // An untagged read leaves the filtered modifier out: 10 + 0.123456, rounded.
    EXPECT_EQ(stat.Value(), 10.1235);
    int notifications = 0;
    stat.onValueUpdate.Add([&notifications](const double&, const double&) { ++notifications; });

    EXPECT_DOUBLE_EQ(stat.GetFinalValueWithTag(&pistol), 15.123456);
    EXPECT_EQ(stat.value, 15.1235);  // stored rounded, silently, and the stat stays clean
    EXPECT_FALSE(stat.isDirty);
    // A read without a tag now returns the pistol's number, because the tagged call replaced the
    // stored value and nothing has made the stat dirty since.
    EXPECT_EQ(stat.Value(), 15.1235);
    EXPECT_DOUBLE_EQ(stat.GetFinalValueWithTag(&rifle), 10.123456);
    EXPECT_EQ(notifications, 0);
}

TEST_F(StatValue, PercentValuesUseTheSinglePrecisionFactor) {
    Stat stat("s", 25);
    // Compared exactly, as the same product in double gives the same bits. It lies just under
    // 0.25.
    EXPECT_EQ(stat.GetPercentValue(), 25 * percent);
    EXPECT_EQ(stat.GetPercentAddValue(), 25 * percent + 1);
    EXPECT_NE(stat.GetPercentValue(), 0.25);
}

TEST_F(StatValue, TextIsTheCompactValueAndTheSuffix) {
    Stat stat("s", 1000);
    stat.suffix = " m";
    stat.AddModifier(Mod(StatModType::Flat, 500));
    EXPECT_EQ(stat.ToString(), "1.5K m");
    // ToString brings the value up to date first, so the text shows 1500 and the stat is left
    // clean.
    EXPECT_FALSE(stat.isDirty);
}

TEST_F(StatCache, RecomputesOnceAfterEachChangeAndNotifiesOnlyThen) {
    Stat stat("s", 10);
    Recorder recorder;
    stat.onValueUpdate.Add(recorder.Handler());
    // A new stat starts dirty with a stored 0, which is why the first notification is 0 to 10.
    EXPECT_TRUE(stat.isDirty);
    EXPECT_EQ(stat.Value(), 10);
    EXPECT_EQ(stat.Value(), 10);
    // The second read came from the cache and notified nobody.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], std::make_pair(0.0, 10.0));

    StatModifier* mod = Mod(StatModType::Flat, 5);
    stat.AddModifier(mod);
    EXPECT_EQ(stat.Value(), 15);
    mod->SetValue(7);
    EXPECT_EQ(stat.value, 15);  // nothing recomputed before the read
    EXPECT_EQ(stat.Value(), 17);
    EXPECT_EQ(stat.Value(), 17);
    mod->valueFunc = [](int level) { return level * 2.0; };
    // Evaluates the new function at level 3 and stores 6, so the stat becomes 10 + 6 = 16.
    mod->UpdateValue(3);
    EXPECT_EQ(stat.Value(), 16);
    stat.RemoveModifier(mod);
    EXPECT_EQ(stat.Value(), 10);

    const std::vector<std::pair<double, double>> expected = {{0, 10}, {10, 15}, {15, 17}, {17, 16}, {16, 10}};
    EXPECT_EQ(recorder.calls, expected);

    mod->SetValue(100);  // no longer held: the stat stays clean
    EXPECT_FALSE(stat.isDirty);
    EXPECT_EQ(stat.statModifiers.length, 0);
}

TEST_F(StatCache, ACalculationNotifiesEvenWhenTheValueIsUnchanged) {
    Stat stat("s", 3);
    Recorder recorder;
    stat.onValueUpdate.Add(recorder.Handler());
    // Called directly, this ignores the cache and does not compare old with new, hence the second
    // call of 3 to 3.
    stat.CalculateFinalValue();
    stat.CalculateFinalValue();
    const std::vector<std::pair<double, double>> expected = {{0, 3}, {3, 3}};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_TRUE(stat.isDirty);  // the flag belongs to Value
}

TEST_F(StatCache, SubscribingRecomputesAtOnceAndDisposingEndsTheNotifications) {
    Stat stat("s", 4);
    EXPECT_EQ(stat.Value(), 4);
    Recorder first;
    Recorder second;
    auto firstHandle = stat.Subscribe(first.Handler());
    stat.Subscribe(second.Handler());
    // Each subscription recalculates and notifies everyone present, so first also hears of the
    // second one. Both values are 4 because nothing changed.
    EXPECT_EQ(first.calls, (std::vector<std::pair<double, double>>{{4, 4}, {4, 4}}));
    EXPECT_EQ(second.calls, (std::vector<std::pair<double, double>>{{4, 4}}));

    firstHandle.Dispose();
    StatModifier* mod = Mod(StatModType::Flat, 1);
    stat.AddModifier(mod);
    stat.Value();
    // Still the two calls from the subscriptions: the disposed handler missed the change from 4 to
    // 5.
    EXPECT_EQ(first.calls.size(), 2u);
    EXPECT_EQ(second.calls.back(), std::make_pair(4.0, 5.0));
}

TEST_F(StatCache, AModifierSharedByStatsMakesEachOfThemDirty) {
    Stat damage("d", 10);
    Stat health("h", 100);
    StatModifier* mod = Mod(StatModType::PercentMult, 0);
    damage.AddModifier(mod);
    health.AddModifier(mod);
    EXPECT_EQ(damage.Value(), 10);
    EXPECT_EQ(health.Value(), 100);

    // Each stat has put its own handler on the modifier, so one change reaches both.
    mod->SetValue(100);
    EXPECT_TRUE(damage.isDirty);
    EXPECT_TRUE(health.isDirty);
    EXPECT_NEAR(damage.Value(), 20, 1e-4);
    EXPECT_NEAR(health.Value(), 200, 1e-4);

    // Removal takes this stat's handler only, and one copy of a modifier added twice.
    damage.AddModifier(mod);
    damage.RemoveModifier(mod);
    EXPECT_EQ(damage.statModifiers.length, 1);
    // Both reads clear the dirty flags, so the checks below can only pass through handlers that
    // are still attached.
    damage.Value();
    health.Value();
    mod->SetValue(0);
    EXPECT_TRUE(damage.isDirty);
    EXPECT_TRUE(health.isDirty);
}

TEST_F(StatCache, ReadingAllocatesNothing) {
    Stat stat("s", 100);
    StatModifier* mod = Mod(StatModType::Flat, 1);
    stat.AddModifier(mod);
    stat.AddModifier(Mod(StatModType::PercentAdd, 10));
    stat.AddModifier(Mod(StatModType::PercentMult, 10));
    stat.Subscribe([](const double&, const double&) {});
    // The first calculation is done before counting starts, so the scope sees reads from a warm
    // cache.
    stat.Value();

    Orvane::Tests::AllocationScope scope;
    double sum = 0;
    for (int i = 0; i < 100; ++i)
        sum += stat.Value() + stat.GetPercentAddValue();
    mod->SetValue(2);  // a change and the recalculation it brings allocate nothing either
    sum += stat.Value();
    EXPECT_EQ(scope.Count(), 0);
    EXPECT_GT(sum, 0);
}

TEST_F(StatCache, StatsAndModifiersMayGoInEitherOrder) {
    auto mod = std::make_unique<StatModifier>("m", StatType::Damage, nullptr, StatModType::Flat);
    {
        // Ends before the modifier does, so its destructor has to take its handler off a modifier
        // that is still alive.
        Stat stat("s", 1);
        stat.AddModifier(mod.get());
    }
    mod->SetValue(3);  // the gone stat's handler was taken off
    EXPECT_EQ(mod->onChange.Count(), 0u);

    auto stat = std::make_unique<Stat>("s", 1);
    stat->AddModifier(mod.get());
    // Adding again after a removal must leave the stat properly attached when the modifier is
    // destroyed first.
    stat->RemoveModifier(mod.get());
    stat->AddModifier(mod.get());
    mod.reset();
    stat.reset();  // must not reach the destroyed modifier
}

}  // namespace
