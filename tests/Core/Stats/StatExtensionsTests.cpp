/*
 * Checks the numbering and names of the stat types and the attack rate computed from two stats.
 * The name test pins chosen numbers, then walks the whole range for gaps and duplicates. The rate
 * test runs the same lookup over a map that owns its stats and over one that borrows them.
 */
#include "Core/Stats/StatExtensions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

using Orvane::Core::GetAttackRate;
using Orvane::Core::GetName;
using Orvane::Core::IntHashMap;
using Orvane::Core::Stat;
using Orvane::Core::StatType;
using Orvane::Core::statTypeCount;

namespace {

TEST(StatTypeNames, KeepTheirNumbersAndAreDistinct) {
    struct Case {
        int number;
        StatType type;
        const char* name;
    };
    const Case cases[] = {
        {0, StatType::Damage, "Damage"},
        {5, StatType::AttackRate, "AttackRate"},
        {24, StatType::SuperSuccessEnergyConsumption, "SuperSuccessEnergyConsumption"},
        {32, StatType::DoYpady, "DoYpady"},
        {36, StatType::Speed, "Speed"},
        {41, StatType::AdditionalDropMultiplier, "AdditionalDropMultiplier"},
        {58, StatType::LifeStealPercent, "LifeStealPercent"},
        {61, StatType::EvasionChance, "EvasionChance"},
        {62, StatType::AdditionalAttackSpeed, "AdditionalAttackSpeed"},
        {64, StatType::SpinDamagePercent, "SpinDamagePercent"},
        {69, StatType::AdditionalAttackRange, "AdditionalAttackRange"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.number);
        EXPECT_EQ(GetName(c.type), c.name);
    }

    std::set<std::string> names;
    // A number without a name comes back as its digits, as 70 does below, so a leading digit
    // betrays a gap in the table.
    for (int i = 0; i < statTypeCount; ++i) {
        const std::string name = GetName(static_cast<StatType>(i));
        EXPECT_FALSE(name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) << i;
        names.insert(name);
    }
    // A set drops duplicates: two types sharing a name would leave 69 entries.
    EXPECT_EQ(names.size(), 70u);
    EXPECT_EQ(GetName(static_cast<StatType>(70)), "70");
}

TEST(StatAttackRate, DividesTheRateByTheAdditionalSpeed) {
    IntHashMap<std::unique_ptr<Stat>> owned(4);
    int slot = 0;
    Add(owned, static_cast<int>(StatType::AttackRate), std::make_unique<Stat>("rate", 2), slot);
    // Only the rate is present here. The missing speed must throw and not count as 1 or 0.
    EXPECT_THROW(GetAttackRate(owned), std::out_of_range);
    Add(owned, static_cast<int>(StatType::AdditionalAttackSpeed), std::make_unique<Stat>("speed", 1.25),
        slot);
    // 2 / 1.25 = 1.6.
    EXPECT_DOUBLE_EQ(GetAttackRate(owned), 1.6);

    Stat rate("rate", 3);
    Stat speed("speed", 2);
    // Holds plain pointers, so both stats must outlive the map. The result is 3 / 2 = 1.5.
    IntHashMap<Stat*> borrowed(4);
    Add(borrowed, static_cast<int>(StatType::AttackRate), &rate, slot);
    Add(borrowed, static_cast<int>(StatType::AdditionalAttackSpeed), &speed, slot);
    EXPECT_DOUBLE_EQ(GetAttackRate(borrowed), 1.5);
}

}  // namespace
