/*
 * Checks the rules for companions and their slots: the price and damage curves called directly,
 * then a crew built over a small hand-filled context, and last the shipped data in a booted game.
 * The fixture registers static data, slot configs and the balance, creates the two saved
 * dictionaries, and calls Build after that. Tests bring a model into a state by writing its saved
 * data or giving resources, call a method, and read back models, slots, resources or queued
 * commands. Levels live in the saved dictionaries, so a second crew built over them picks them up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/KeyBin.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Features/Companions/CompanionCommands.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/Simulation/SimulationData.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"
#include "Features/GameResources/ResourcesFixture.h"

namespace Orvane::Features::Companions {
namespace {

using GameResources::RentedCost;
using GameResources::ResourceData;
using Inventory::Rarity;

// The last argument is the damage of a Rare companion at level 100. Uncommon gets half of that and
// Common a quarter: 900000 gives 450000 and 225000 at level 100.
TEST(CompanionBalance, DamageFollowsTheLevelCurveScaledByRarity) {
    const struct {
        Rarity rarity;
        int32_t level;
        double damage;
    } cases[] = {
        {Rarity::Common, 1, 448.93},     {Rarity::Common, 100, 225000.0}, {Rarity::Uncommon, 100, 450000.0},
        {Rarity::Rare, 100, 900000.0},   {Rarity::Rare, 50, 353062.84},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CompanionBalance::GetDamageValue(c.rarity, c.level, 900000.0), c.damage, 0.5)
            << static_cast<int>(c.rarity) << " level " << c.level;
    EXPECT_THROW(CompanionBalance::GetDamageValue(Rarity::Epic, 1, 900000.0), std::out_of_range);
}

TEST(CompanionBalance, ALevelCostsLevelUnitsOfTheCurrencyAndMoneyInSinglePrecision) {
    // Money is 1.12 to the power of the level, times 40: level 1 gives 1.12 * 40 = 44.8 and level
    // 2 gives 1.2544 * 40 = 50.176. The tolerance of 0.01 leaves room for the rounding of single
    // precision.
    const struct {
        int32_t level;
        double money;
    } cases[] = {{1, 44.8}, {2, 50.176}, {10, 124.23}, {50, 11560.09}};
    for (const auto& c : cases) {
        RentedCost cost{CompanionBalance::GetCost("Companion1", c.level)};
        ASSERT_EQ(cost.cost->length, 2);
        EXPECT_EQ(cost.cost->data[0].key, "Companion1");
        EXPECT_EQ(cost.cost->data[0].value, c.level);
        EXPECT_EQ(cost.cost->data[1].key, "Money");
        EXPECT_NEAR(cost.cost->data[1].value, c.money, 0.01) << "level " << c.level;
    }
    // The argument is the evolution already reached, and the next step costs ten copies more than
    // the one before: 10 * (0 + 1) = 10, 10 * (4 + 1) = 50.
    EXPECT_EQ(CompanionBalance::GetEvoReq(0), 10);
    EXPECT_EQ(CompanionBalance::GetEvoReq(4), 50);
    CompanionBalance balance;
    EXPECT_THROW(balance.GetSlotUnlockCost(3), std::out_of_range);
    EXPECT_THROW(balance.GetSlotUnlockCost(-1), std::out_of_range);
}

// A crew of three companions, one per rarity, over the resources fixture, with the three slots.
class CompanionCrewTest : public ::testing::Test {
protected:
    class Record final : public Core::DataModel {};

    void SetUp() override {
        // The vector is filled in one go before the loop below takes addresses of its elements;
        // adding to it later could move them and leave the context with dangling pointers. The
        // third argument has to name a resource that exists in the fixture, because Build refuses
        // a companion whose currency it cannot find.
        companionData = {Companion("Corvin", Rarity::Common, "Companion1"),
                         Companion("Haizen", Rarity::Uncommon, "Wood"), Companion("Sam", Rarity::Rare, "Hard")};
        for (CompanionStaticData& data : companionData)
            Core::Add(ctx().GetKeyBin<CompanionStaticData*>(), Core::StringHash(data.key), &data);
        for (int32_t i = 0; i < 3; ++i) {
            slotData[i].key = "Slot" + std::to_string(i);
            slotData[i].num = i;
            Core::Add(ctx().GetKeyBin<CompanionSlotConfig*>(), Core::StringHash(slotData[i].key), &slotData[i]);
        }
        balance.slotGps = {1.0, 2.0, 3.0};
        ctx().Set<CompanionBalance>(&balance);
        // Create sets the two pointers, which are null until then, so it has to run before Build
        // dereferences them.
        record.Create(companions, "companions");
        record.Create(slots, "companionSlots");
        crew.Build(ctx(), *companions, *slots);
    }

    static CompanionStaticData Companion(std::string key, Rarity rarity, std::string currency) {
        CompanionStaticData data;
        data.key = std::move(key);
        data.rarity = rarity;
        data.currencyKey = std::move(currency);
        return data;
    }

    Core::GameContext& ctx() { return resources.ctx; }
    void Give(const char* key, double amount) {
        GameResources::Add(resources.repository, ResourceData(key, amount));
    }
    CompanionModel& Corvin() { return *crew.GetCompanion("Corvin"); }

    // Members are destroyed in reverse order, so the crew at the bottom goes first, while the
    // context, the static data and the saved records it was built on still exist. Keep it last.
    Tests::ResourcesFixture resources;
    std::vector<CompanionStaticData> companionData;
    CompanionSlotConfig slotData[3];
    CompanionBalance balance;
    Record record;
    Core::DicDataModel<CompanionDataModel>* companions = nullptr;
    Core::DicDataModel<CompanionSlotDataModel>* slots = nullptr;
    CompanionCrew crew;
};

TEST_F(CompanionCrewTest, ANewCompanionStartsLockedAtLevelOneWithItsCurveDamageAndAttackRateTwo) {
    ASSERT_EQ(crew.companionModels.size(), 3u);
    CompanionModel& corvin = Corvin();
    EXPECT_EQ(corvin.Level(), 1);
    EXPECT_TRUE(corvin.data->inited->Value());
    EXPECT_FALSE(corvin.IsUnlocked());
    EXPECT_NEAR(corvin.Damage(), 448.93, 0.01);
    EXPECT_DOUBLE_EQ(corvin.AttackRate(), 2.0);
    EXPECT_EQ(corvin.CompareTo(*crew.GetCompanion("Sam")), -1);
    EXPECT_EQ(crew.companionSlots.size(), 3u);
    EXPECT_FALSE(crew.companionSlots[0]->IsUnlocked());

    // A saved companion keeps its level when the crew is built again.
    corvin.data->level->Value(40);
    CompanionCrew again;
    Core::Dispose(ctx().GetKeyBin<CompanionModel*>());
    again.Build(ctx(), *companions, *slots);
    EXPECT_EQ(again.GetCompanion("Corvin")->Level(), 40);
    EXPECT_NEAR(again.GetCompanion("Corvin")->Damage(), CompanionBalance::GetDamageValue(Rarity::Common, 40, 900000.0),
                1e-3);
}

TEST_F(CompanionCrewTest, UnlockingTakesOneUnitOfTheOwnCurrencyOnce) {
    CompanionModel& corvin = Corvin();
    // The flag is raised by hand so that its fall after the unlock can be seen. CanUnlock answers
    // false all the same, because it looks at the held currency, which is still zero, and not at
    // the flag.
    corvin.canUnlock.Value(true);
    EXPECT_FALSE(corvin.CanUnlock(ctx()));
    corvin.TryUnlock(ctx());
    EXPECT_FALSE(corvin.IsUnlocked());
    Give("Companion1", 2);
    corvin.TryUnlock(ctx());
    EXPECT_TRUE(corvin.IsUnlocked());
    EXPECT_FALSE(corvin.canUnlock.Value());
    EXPECT_EQ(resources.Amount("Companion1"), 1);
    corvin.TryUnlock(ctx());
    EXPECT_EQ(resources.Amount("Companion1"), 1);
}

TEST_F(CompanionCrewTest, UpgradingPaysTheHeldLevelsPriceAndStopsAtOneHundred) {
    CompanionModel& corvin = Corvin();
    EXPECT_FALSE(corvin.TryUpgrade(ctx()));
    corvin.data->level->Value(99);
    // The price is worked out in float, as the balance does, and only then widened. At level 99 it
    // is close to three million, where neighbouring floats lie 0.25 apart, so a price computed in
    // double could miss the 1e-3 tolerance below.
    const double money = static_cast<double>(std::pow(1.12f, 99.0f) * 40.0f);
    Give("Companion1", 100);
    Give("Money", money + 5);
    ASSERT_TRUE(corvin.TryUpgrade(ctx()));
    EXPECT_EQ(corvin.Level(), 100);
    // Leaving level 99 takes 99 units of the 100 given, the price of the held level and not of the
    // one reached.
    EXPECT_EQ(resources.Amount("Companion1"), 1);
    EXPECT_NEAR(resources.Amount("Money"), 5, 1e-3);
    EXPECT_NEAR(corvin.Damage(), 225000.0, 1e-6);
    Give("Companion1", 1000);
    Give("Money", 1e30);
    EXPECT_FALSE(corvin.CanUpgrade(ctx()));
    EXPECT_FALSE(corvin.TryUpgrade(ctx()));
    EXPECT_EQ(corvin.Level(), 100);
}

TEST_F(CompanionCrewTest, EvolutionSpendsTenMoreCopiesPerStepUpToFive) {
    // A step from evolution n costs 10 * (n + 1) copies. With 35 copies at evolution 2 the price
    // is 30, which leaves 5 and evolution 3; 9 copies at evolution 0 are one short and stay
    // untouched. At evolution 5 even 100 copies buy nothing.
    const struct {
        int32_t copies, evolution, copiesAfter, evolutionAfter;
    } cases[] = {{0, 0, 0, 0}, {9, 0, 9, 0}, {10, 0, 0, 1}, {35, 2, 5, 3}, {100, 5, 100, 5}};
    CompanionModel& corvin = Corvin();
    for (const auto& c : cases) {
        corvin.data->copies->Value(c.copies);
        corvin.data->evolution->Value(c.evolution);
        corvin.TryEvo();
        EXPECT_EQ(corvin.data->copies->Value(), c.copiesAfter) << c.copies << " copies at " << c.evolution;
        EXPECT_EQ(corvin.data->evolution->Value(), c.evolutionAfter) << c.copies << " copies at " << c.evolution;
    }
}

TEST_F(CompanionCrewTest, EquippingFillsTheFirstFreeUnlockedSlotThenReplacesTheFirstUnlocked) {
    CompanionModel& corvin = Corvin();
    CompanionModel& haizen = *crew.GetCompanion("Haizen");
    CompanionModel& sam = *crew.GetCompanion("Sam");
    EXPECT_FALSE(crew.EquipCompanion(corvin)) << "no slot is unlocked";
    EXPECT_FALSE(corvin.IsEquipped());
    EXPECT_FALSE(crew.companionSlots[0]->IsEquipped());

    crew.companionSlots[1]->data->isUnlocked->Value(true);
    crew.companionSlots[2]->data->isUnlocked->Value(true);
    EXPECT_TRUE(crew.EquipCompanion(corvin));
    EXPECT_TRUE(crew.EquipCompanion(haizen));
    EXPECT_EQ(crew.companionSlots[1]->CompanionKey(), "Corvin");
    EXPECT_EQ(crew.companionSlots[2]->CompanionKey(), "Haizen");
    EXPECT_TRUE(crew.EquipCompanion(sam));
    EXPECT_EQ(crew.companionSlots[1]->CompanionKey(), "Sam");
    EXPECT_FALSE(corvin.IsEquipped());
    EXPECT_TRUE(sam.IsEquipped());

    // An emptied slot keeps its last key; unequipping by key empties the slot that holds the companion.
    crew.UnequipCompanion(haizen);
    EXPECT_FALSE(crew.companionSlots[2]->IsEquipped());
    EXPECT_EQ(crew.companionSlots[2]->CompanionKey(), "Haizen");
    // The lookup goes by the key a slot names, so it still finds the slot that Haizen has left;
    // use IsEquipped to learn whether anyone is in it.
    EXPECT_EQ(crew.GetSlotOf("Haizen"), crew.companionSlots[2].get());
    crew.UnequipCompanion(sam);
    crew.EquipCompanion(haizen);  // into slot 1, while slot 2 still names it
    crew.UnequipCompanion(haizen);
    EXPECT_FALSE(haizen.IsEquipped());
    EXPECT_FALSE(crew.companionSlots[1]->IsEquipped());
    EXPECT_NEAR(crew.EquippedDps(), 0.0, 1e-12);
}

TEST_F(CompanionCrewTest, JoiningAndLeavingTheCrewQueuesTheWorldCommands) {
    crew.companionSlots[0]->data->isUnlocked->Value(true);
    Core::Bin<AssemblyCompanionCommand>& assembled = ctx().GetBin<AssemblyCompanionCommand>();
    Core::Bin<DestroyCompanionCommand>& destroyed = ctx().GetBin<DestroyCompanionCommand>();
    const int32_t before = destroyed.elems.length;  // the watch reports the saved value at once
    crew.EquipCompanion(Corvin());
    EXPECT_TRUE(Corvin().assembled);
    ASSERT_EQ(assembled.elems.length, 1);
    EXPECT_EQ(assembled.elems.data[0].model, &Corvin());
    EXPECT_NEAR(crew.EquippedDps(), Corvin().Damage() / 2.0, 1e-9);
    crew.UnequipCompanion(Corvin());
    EXPECT_FALSE(Corvin().assembled);
    EXPECT_EQ(destroyed.elems.length, before + 1);
}

TEST_F(CompanionCrewTest, TheTimelinesLevelsApplyWholeOrNotAtAll) {
    // Corvin is a valid key beside the unknown one. Its level staying at 1 shows that the keys are
    // checked before a level is written.
    EXPECT_THROW(crew.Set({{"Corvin", 30}, {"Nobody", 5}}), std::out_of_range);
    EXPECT_EQ(Corvin().Level(), 1) << "a key of no companion changes nothing";
    crew.Set({{"Corvin", 30}, {"Sam", 100}});
    EXPECT_EQ(Corvin().Level(), 30);
    EXPECT_NEAR(crew.GetCompanion("Sam")->Damage(), 900000.0, 1e-6);
}

TEST_F(CompanionCrewTest, ASlotIsBoughtForItsTimelinePriceOnce) {
    CompanionSlotModel& slot = *crew.companionSlots[1];
    const double price = Core::FloatExtension::CircleNumber(2.0 * 1800.0);
    // One unit short buys nothing and takes nothing; the next gift brings the balance to exactly
    // the price, and that is enough.
    Give("Money", price - 1);
    slot.TryUnlock(ctx(), false);
    EXPECT_FALSE(slot.IsUnlocked());
    Give("Money", 1);
    slot.TryUnlock(ctx(), false);
    EXPECT_TRUE(slot.IsUnlocked());
    EXPECT_NEAR(resources.Amount("Money"), 0.0, 1e-9);
}

TEST_F(CompanionCrewTest, ACompanionCountingItsCopiesInNoResourceIsRefused) {
    // The fixture has no resource under the key Nothing. The message has to name both the
    // companion and that key, which is why the error is caught here and not just expected.
    CompanionStaticData stray = Companion("Stray", Rarity::Common, "Nothing");
    Core::Add(ctx().GetKeyBin<CompanionStaticData*>(), Core::StringHash(stray.key), &stray);
    CompanionCrew another;
    try {
        another.Build(ctx(), *companions, *slots);
        FAIL() << "built";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Stray"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Nothing"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(another.companionModels.empty());
    // The bin holds the address of a local variable, which ends before the fixture does, so the
    // entry has to go first.
    Core::Remove(ctx().GetKeyBin<CompanionStaticData*>(), Core::StringHash(stray.key));
}

TEST(ShippedCrew, EveryRarityHasACompanionAndTheSlotsArePricedFromTheTimeline) {
    Tests::GameHarness game;
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    const CompanionCrew& crew = *ctx.Get<CompanionCrew>();
    // Indexed by the rarity's number, so the array relies on shipped companions having rarities 0
    // to 2.
    bool seen[3] = {};
    for (const auto& model : crew.companionModels)
        seen[static_cast<int>(model->Rarity())] = true;
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    ASSERT_EQ(crew.companionSlots.size(), 3u);
    const auto& timeline = Core::AssetObjects::Load<Simulation::SimulationData>("Simulation/SimulationData");
    const float minutes[] = {30.0f, 90.0f, 150.0f};
    for (int32_t i = 0; i < 3; ++i) {
        RentedCost cost{crew.companionSlots[static_cast<std::size_t>(i)]->GetUnlockCost()};
        ASSERT_EQ(cost.cost->length, 1);
        EXPECT_EQ(cost.cost->data[0].key, "Money");
        const double expected = Core::FloatExtension::CircleNumber(timeline.GetGps(minutes[i], "Money") * 1800.0);
        // Guards the comparison below, which would also hold if the timeline gave zero on both
        // sides.
        EXPECT_GT(expected, 0.0);
        EXPECT_DOUBLE_EQ(cost.cost->data[0].value, expected) << "slot " << i;
    }
}

}  // namespace
}  // namespace Orvane::Features::Companions
