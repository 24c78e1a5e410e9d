/*
 * Checks the two text columns that StatInfoPresenter::Calculate writes for a stat with base 10 and
 * different modifiers. Each case's Mod rows become real StatModifier objects on a Core::Stat. The
 * amounts column is compared whole, the names column only by its ending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Features/Inventory/Private/StatsPresenters.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Inventory {
namespace {

using Core::StatModType;

// The shared default source makes modifiers of one type and order merge into a single line.
struct Mod {
    StatModType type;
    double value;
    int32_t order = 0;
    std::string source = "ITEM";
    bool enabled = true;
};

struct Case {
    const char* name;
    std::vector<Mod> mods;
    std::string right;    // the amounts column, whole
    std::string overall;  // how the names column ends: the overall formula, or "" for none
};

const std::string Head = "<size=140%>\n</size>";
// The flat group of an unmodified stat: the base 10, then the green total, also 10.
const std::string Flat10 = Head + "10\n<color=green>10\n\n</color>";

TEST(StatBreakdownTest, GroupsTotalsAndTheOverallLine) {
    Tests::GameHarness game;  // the phrases the left column names
    // Flats of 5 and 7 merge to 12, for a total of 22. Percents of different order multiply, 10 *
    // 1.2 * 1.3 = 15.6, where one sum of 50% would give 15.
    const Case cases[] = {
        {"base only", {}, Flat10, ""},
        {"two flats of one source merge",
         {{StatModType::Flat, 5}, {StatModType::Flat, 7}},
         Head + "10\n12\n<color=green>22\n\n</color>",
         ""},
        {"zero and disabled modifiers are left out",
         {{StatModType::Flat, 0}, {StatModType::Flat, 5, 0, "ITEM", false}},
         Flat10,
         ""},
        {"percent groups by order",
         {{StatModType::PercentAdd, 20, 0}, {StatModType::PercentAdd, 30, 1}},
         Flat10 + Head + "100%\n20%\n<color=green>120%\n\n</color>" + Head +
             "100%\n30%\n<color=green>130%\n\n</color>" + Head + "<color=green>15.6",
         "<color=green>10 * 120% * 130%"},
        {"a multiplicator",
         {{StatModType::PercentMult, 50}},
         Flat10 + Head + "x1\nx1.5\n<color=green>x1.5\n\n</color>" + Head + "<color=green>15",
         "<color=green>10 * x1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Core::Stat stat("Damage", 10.0);
        std::vector<std::unique_ptr<Core::StatModifier>> held;
        for (const Mod& m : c.mods) {
            // The getter ignores the level it is passed, so UpdateValue(1) yields exactly this
            // amount.
            const double value = m.value;
            auto modifier = std::make_unique<Core::StatModifier>(
                "Item", Core::StatType::Damage, [value](int32_t) { return value; }, m.type, m.order);
            modifier->UpdateValue(1);
            modifier->Info.sourceKey = m.source;
            if (!m.enabled) {
                modifier->hasEnabledCheck = true;
                modifier->Enabled = [] { return false; };
            }
            stat.AddModifier(modifier.get());
            held.push_back(std::move(modifier));
        }
        std::string left;
        std::string right;
        StatInfoPresenter::Calculate(stat, left, right);
        EXPECT_EQ(right, c.right);
        if (c.overall.empty())
            EXPECT_EQ(left.find("<color=green>"), std::string::npos) << "no overall line";
        else
            EXPECT_TRUE(left.ends_with(c.overall)) << left;
        // The stat holds raw pointers, and held is destroyed before stat because it is declared
        // later, so the modifiers are detached first.
        for (const auto& modifier : held)
            stat.RemoveModifier(modifier.get());
    }
}

}  // namespace
}  // namespace Orvane::Features::Inventory
