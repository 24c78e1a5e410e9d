/*
 * Pins the string lists that the key classes return from GetNames, and the text behind a selection
 * of their constants. Short lists are compared whole; long ones by size, first and last value,
 * with slices checked where numbered names follow one another. Numbered builds the expected runs
 * for both kinds. Adding, removing or moving a name can fail these tests, so a list and its
 * expectations have to change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Keys/ABTests.h"
#include "Game/Keys/ActionPointKeys.h"
#include "Game/Keys/BossKeys.h"
#include "Game/Keys/BusinessKeys.h"
#include "Game/Keys/CompanionKeys.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/Keys/EnemySpawnKeys.h"
#include "Game/Keys/FreshBusinessKeys.h"
#include "Game/Keys/GateKeys.h"
#include "Game/Keys/IconKeys.h"
#include "Game/Keys/LabLevelKeys.h"
#include "Game/Keys/NPCKeys.h"
#include "Game/Keys/PushKeys.h"
#include "Game/Keys/QuestKeys.h"
#include "Game/Keys/ResourceKeys.h"
#include "Game/Keys/SkinKeys.h"
#include "Game/Keys/SoundKeys.h"
#include "Game/Keys/StatSigAbKeys.h"
#include "Game/Keys/TrainingKeys.h"
#include "Game/Keys/WeaponKeys.h"
#include "Game/Keys/WorldDropViewKeys.h"

namespace Orvane::Game::Keys {
namespace {

using Names = std::vector<std::string>;

// "prefix<first>" .. "prefix<last>".
Names Numbered(std::string_view prefix, int first, int last) {
    // Both ends are included: "Gates_" from 0 to 20 gives 21 names. A first number above the last
    // gives an empty list.
    Names names;
    for (int i = first; i <= last; ++i)
        names.push_back(std::string(prefix) + std::to_string(i));
    return names;
}

TEST(KeyClasses, GetNamesListsEveryValueInDeclarationOrder) {
    EXPECT_EQ(PushKeys::GetNames(),
              (Names{"RESOURCE_PUSH", "HEIST_TICKETS_PUSH", "LAB_TICKETS_PUSH", "NORMAL_PUSH"}));
    EXPECT_EQ(ABTests::GetNames(), (Names{"WithCoffeeShop", "WithMansion", "WithCutscene", "WithQuestBoard",
                                          "WithBikeBlackMarket", "WithAdRewardMultiplier"}));
    EXPECT_EQ(NPCKeys::GetNames(), (Names{"Cap", "Haiz", "Haiz_trailer", "Farmer", "WeaponSmuggler"}));
    // gym_1 stands before gym_0, so the order is the declared one and not a sorted one.
    EXPECT_EQ(TrainingKeys::GetNames(), (Names{"gym_1", "gym_0"}));
    EXPECT_EQ(GateKeys::GetNames(), Numbered("Gates_", 0, 20));
    EXPECT_EQ(LabLevelKeys::GetNames(), Numbered("Level_", 1, 4));
    // Ten trees followed by three targets, 13 names in this order.
    Names resources = Numbered("tree", 1, 10);
    for (const char* target : {"target1", "target2", "target3"})
        resources.push_back(target);
    EXPECT_EQ(ResourceKeys::GetNames(), resources);
    // A class without values returns an empty list.
    EXPECT_TRUE(BusinessKeys::GetNames().empty());
}

// Size, first and last value of each class, and a value inside its runs of numbers where it has any.
TEST(KeyClasses, EveryClassHoldsItsWholeList) {
    struct Case {
        const char* name;
        Names names;
        std::size_t size;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"ActionPointKeys", ActionPointKeys::GetNames(), 2, "Zone1", "Zone2"},
        {"BossKeys", BossKeys::GetNames(), 10, "WoodmillBoss", "D10_Boss"},
        {"CompanionKeys", CompanionKeys::GetNames(), 9, "Osmund", "Sam"},
        {"FreshBusinessKeys", FreshBusinessKeys::GetNames(), 20, "Woodmill", "Suburb_Jewelry"},
        {"QuestKeys", QuestKeys::GetNames(), 3, "Stolen_Dumbbels", "MANSION"},
        {"SkinKeys", SkinKeys::GetNames(), 36, "SWAT", "eliteThug"},
        {"SoundKeys", SoundKeys::GetNames(), 22, "Footstep", "SwordSlash"},
        {"StatSigAbKeys", StatSigAbKeys::GetNames(), 1, "upgrade_cost_multiplier_optimizer",
         "upgrade_cost_multiplier_optimizer"},
        {"WorldDropViewKeys", WorldDropViewKeys::GetNames(), 3, "LootCase", "GoldenLootCase"},
        {"CurrencyKeys", CurrencyKeys::GetNames(), 53, "Money", "Suburb_SuperSniper"},
        {"WeaponKeys", WeaponKeys::GetNames(), 67, "New_LaserGun", "Enemy_Suburb_SuperSniper"},
        {"EnemySpawnKeys", EnemySpawnKeys::GetNames(), 260, "SomeDudes", "D20_Unit11"},
        {"IconKeys", IconKeys::GetNames(), 263, "Character_offer_1", "Boss_10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A wrong size ends the test here, because front and back on an empty list would be
        // undefined.
        ASSERT_EQ(c.names.size(), c.size);
        EXPECT_EQ(c.names.front(), c.first);
        EXPECT_EQ(c.names.back(), c.last);
    }

    const Names currencies = CurrencyKeys::GetNames();
    // The end of the slice is exclusive: indexes 29 to 37 hold the nine names Companion1 to
    // Companion9. The check of index 38 then shows that the run stops there.
    EXPECT_EQ(Names(currencies.begin() + 29, currencies.begin() + 38), Numbered("Companion", 1, 9));
    EXPECT_EQ(currencies[38], "New_BaseballBat");

    const Names spawns = EnemySpawnKeys::GetNames();
    const auto junkYard = std::find(spawns.begin(), spawns.end(), "Junk_Yard_pistol_0");
    // A missing name gives the end iterator, which must not be read or advanced, so the test stops
    // here in that case.
    ASSERT_NE(junkYard, spawns.end());
    // Numbers 0 to 8 make nine names at offsets 0 to 8, so offset 9 is the first entry after the
    // run.
    EXPECT_EQ(Names(junkYard, junkYard + 9), Numbered("Junk_Yard_pistol_", 0, 8));
    EXPECT_EQ(*(junkYard + 9), "Junk_Yard_Quest_Boss");
    // The added 1 steps from the named entry to D6_Unit1. Fifteen names fill offsets 0 to 14, and
    // offset 15 is the entry after them.
    const auto d6 = std::find(spawns.begin(), spawns.end(), "brokenCar_6_2") + 1;
    EXPECT_EQ(Names(d6, d6 + 15), Numbered("D6_Unit", 1, 15));
    EXPECT_EQ(*(d6 + 15), "brokenCar_7_1");

    const Names icons = IconKeys::GetNames();
    // Rate1 to Rate5 come straight after Quester. Rate_of_fire starts with the same letters but is
    // not part of the numbered run.
    const auto rates = std::find(icons.begin(), icons.end(), "Quester") + 1;
    EXPECT_EQ(Names(rates, rates + 5), Numbered("Rate", 1, 5));
    EXPECT_EQ(*(rates + 5), "Rate_of_fire");
}

// Both sides are string views, so the characters are compared, with spelling and case. The text
// cannot be derived from the constant's name: D4_P_11 holds "d4_p_11", FARMER_BOSS holds
// "Farmer_boss" and FACTORYTHUG holds "factoryThug". A tidied spelling fails here.
TEST(KeyClasses, ConstantsHoldTheStoredStringsMisspellingsIncluded) {
    struct Case {
        std::string_view constant;
        std::string_view stored;
    };
    const Case cases[] = {
        {EnemySpawnKeys::DISCTRICT_1_PISTOL_2, "Disctrict_1_Pistol_2"},
        {EnemySpawnKeys::D4_P_11, "d4_p_11"},
        {IconKeys::HANDL_GOLD_1, "Handl_gold_1"},
        {IconKeys::STAT_FIRE_RAT, "Stat_fire_rat"},
        {IconKeys::EFFICENCY, "efficency"},
        {IconKeys::EFFICENCY_GOLD, "efficency_gold"},
        {IconKeys::BIG_GEM_TIR_1, "big_gem_tir_1"},
        {IconKeys::CRIT_MULTIPLICATOR, "Crit_multiplicator"},
        {QuestKeys::STOLEN_DUMBBELS, "Stolen_Dumbbels"},
        {WeaponKeys::BASEBALLBITNAILS, "BaseballBitNails"},
        {NPCKeys::WEAPON_SMUGGLER, "WeaponSmuggler"},
        {ABTests::WITHADREWARDMULTIPLIER, "WithAdRewardMultiplier"},
        {BossKeys::FARMER_BOSS, "Farmer_boss"},
        {SkinKeys::FACTORYTHUG, "factoryThug"},
        {CurrencyKeys::HARD, "Hard"},
        {PushKeys::NORMAL_PUSH, "NORMAL_PUSH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.constant, c.stored);
}

}  // namespace
}  // namespace Orvane::Game::Keys
