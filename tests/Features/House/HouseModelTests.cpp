/*
 * Runs the house's rules against a fully booted game: renovation, level-ups paid in goods,
 * companion rolls paid in tokens, and the rewards that unlock businesses. Most tests write the
 * saved data directly to reach a starting point, call one of the house's Try methods and then read
 * back resources, levels and recorded analytics. A refused action is checked for leaving the
 * player's resources untouched. The healing area and the parsing of the house configuration need
 * no game and are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Random.h"
#include "Features/AB/ABModel.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/House/HealingArea.h"
#include "Features/House/HouseRepository.h"
#include "Features/House/HouseReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::House {
namespace {

using Analytics::AnalyticsCommand;
using GameResources::RentedCost;
using GameResources::ResourceData;
using GameResources::ResourcesRepository;
using Inventory::Rarity;

// Stands in as one more runner for analytics commands and keeps the parameters of House events, in
// the order sent. Other features' events are ignored, so tests can count exactly.
class EventRecorder final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    std::vector<std::string> events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        if (command.event == "House")
            events.push_back(command.parameters);
    }
};

// The booted city's house, never renovated, with the analytics of the house recorded.
class HouseModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        // Gives the booted game a second to run before its context and repositories are looked up.
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        repository = ctx->Find<HouseRepository>();
        ASSERT_NE(repository, nullptr);
        house = repository->model;
        ASSERT_NE(house, nullptr);
        // Added after the boot, so what the game sends while starting is not recorded and a test
        // begins with an empty list.
        Core::Add(ctx->GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
    }
    // The recorder is a member of the fixture, and members are destroyed in reverse order, so it
    // would go before the game. It has to leave the bin while both still exist.
    void TearDown() override { Core::Remove(ctx->GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder); }

    ResourcesRepository& Resources() { return ResourcesRepository::Of(*ctx); }
    double Amount(const std::string& key) { return Resources().ModelOf(key).Amount(); }
    void Give(const std::string& key, double amount) { GameResources::Add(Resources(), ResourceData(key, amount)); }
    // Empties a resource whatever the booted game granted at the start, so a test can then give an
    // exact amount.
    void Take(const std::string& key) {
        GameResources::Remove(Resources(), ResourceData(key, Amount(key)));
    }
    bool BusinessUnlocked(const char* key) {
        return ctx->Find<FreshBusiness::FreshBusinessRepository>()->ModelOf(key).IsUnlocked();
    }
    // Copies held of every companion of a rarity.
    double CopiesOf(Rarity rarity) {
        double copies = 0.0;
        for (const auto& model : ctx->Get<Companions::CompanionCrew>()->companionModels)
            if (model->Rarity() == rarity)
                copies += Amount(model->staticData->currencyKey);
        return copies;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    HouseRepository* repository = nullptr;
    HouseModel* house = nullptr;
    EventRecorder recorder;
};

TEST_F(HouseModelTest, RenovatingWithExactlyFiveHundredMoneyReachesLevelOneAndUnlocksTheWoodmill) {
    EXPECT_EQ(house->Level(), 0);
    EXPECT_EQ(house->RollLevel(), 1);
    EXPECT_EQ(house->requiredExp.Value(), 25);
    // Starts from zero so that 499 is one short of the price and the single coin added later makes
    // it exact.
    Take("Money");
    Give("Money", 499);
    house->TryUnlock(*ctx, false);
    EXPECT_FALSE(house->IsUnlocked());
    EXPECT_TRUE(recorder.events.empty());

    Give("Money", 1);
    ASSERT_FALSE(BusinessUnlocked("Woodmill"));
    house->TryUnlock(*ctx, false);
    EXPECT_TRUE(house->IsUnlocked());
    EXPECT_EQ(house->Level(), 1);
    // The 500 pay for the renovation alone. The step to level 1 comes with it for free, since a
    // level-up from 0 costs 0 Wood.
    EXPECT_EQ(Amount("Money"), 0);
    EXPECT_TRUE(BusinessUnlocked("Woodmill"));
    EXPECT_FALSE(BusinessUnlocked("Apples"));
    // The order counts: the unlock is reported before the level it leads to.
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_NE(recorder.events[0].find("Unlocked"), std::string::npos) << recorder.events[0];
    EXPECT_NE(recorder.events[1].find("TierUp"), std::string::npos) << recorder.events[1];
    EXPECT_NE(recorder.events[1].find('1'), std::string::npos) << recorder.events[1];
}

TEST_F(HouseModelTest, EachLevelCostsEighteenHundredTimesItOfTheNextOutputAndTheLastCannotBePaid) {
    const struct {
        int32_t level;
        const char* resource;
        double amount;
    } cases[] = {{0, "Wood", 0},        {1, "Wood", 1800},       {2, "Apples", 3600},    {3, "Metals", 5400},
                 {4, "Saw", 7200},      {5, "Ingots", 9000},     {6, "Chemicals", 10800}, {7, "Pills", 12600},
                 {8, "Flour", 14400},   {9, "Pizzas", 16200},    {10, "Money", 2147483647.0},
                 {-1, "Money", 2147483647.0}};
    for (const auto& c : cases) {
        RentedCost cost{HouseBalance::GetLevelUpCost(c.level)};
        ASSERT_EQ(cost.cost->length, 1);
        EXPECT_EQ(cost.cost->data[0].key, c.resource) << "level " << c.level;
        EXPECT_EQ(cost.cost->data[0].value, c.amount) << "level " << c.level;
    }
    EXPECT_EQ(HouseBalance::GetRequiredExp(1), 25);
    EXPECT_EQ(HouseBalance::GetRequiredExp(10), 2500);
    // Past the last roll level the requirement is the largest integer rather than an error, so a
    // lookup one step beyond the table stays valid.
    EXPECT_EQ(HouseBalance::GetRequiredExp(11), std::numeric_limits<int32_t>::max());

    // Renovated at level 9, a level-up takes the pizzas and reaches the cap of the configuration.
    house->data->isUnlocked->Value(true);
    house->data->level->Value(9);
    Give("Pizzas", 16200);
    EXPECT_TRUE(house->TryLevelUp(*ctx));
    EXPECT_EQ(house->Level(), 10);
    EXPECT_TRUE(house->IsMaxLevel());
    // Three billion is more than the 2147483647 asked at level 10, so the refusal comes from the
    // level cap and not from a lack of money.
    Give("Money", 3e9);
    EXPECT_FALSE(house->TryLevelUp(*ctx));
}

TEST_F(HouseModelTest, ATenRollPaysTenTokensGivesTenCopiesAndRaisesTheRollLevel) {
    house->data->isUnlocked->Value(true);
    house->data->level->Value(3);
    // One short of the 25 needed. Ten rolls bring the total to 34, and 34 - 25 leaves 9 on roll
    // level 2, whose requirement is 75.
    house->data->rollExp->Value(24);
    Give("CompanionToken", 12);
    // The sum covers three rarities and must grow by exactly 10, so a copy of any other rarity
    // would make the comparison fail.
    const double before = CopiesOf(Rarity::Common) + CopiesOf(Rarity::Uncommon) + CopiesOf(Rarity::Rare);
    ASSERT_TRUE(house->TryRoll(*ctx, 10));
    EXPECT_EQ(Amount("CompanionToken"), 2);
    EXPECT_EQ(CopiesOf(Rarity::Common) + CopiesOf(Rarity::Uncommon) + CopiesOf(Rarity::Rare), before + 10);
    EXPECT_EQ(CopiesOf(Rarity::Rare), 0) << "the row of house level 3 has no Rare";
    EXPECT_EQ(house->RollLevel(), 2);
    EXPECT_EQ(house->data->rollExp->Value(), 9);
    EXPECT_EQ(house->requiredExp.Value(), 75);
    EXPECT_EQ(house->data->rollCount->Value(), 10);
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_NE(recorder.events.back().find("Roll"), std::string::npos) << recorder.events.back();

    // At the roll maximum a roll still counts but gives no experience.
    house->data->rollLevel->Value(10);
    house->data->rollExp->Value(0);
    ASSERT_TRUE(house->TryRoll(*ctx, 1));
    EXPECT_EQ(house->data->rollCount->Value(), 11);
    EXPECT_EQ(house->data->rollExp->Value(), 0);
    // Of 12 tokens, 10 and then 1 were spent. A roll that cannot be paid in full is refused as a
    // whole and does not use up what is left.
    EXPECT_FALSE(house->TryRoll(*ctx, 5)) << "one token left";
    EXPECT_EQ(Amount("CompanionToken"), 1);
}

TEST_F(HouseModelTest, ARollBeforeRenovationUsesTheFirstRowAndLeavesTheHouseLevelAlone) {
    house->data->rollLevel->Value(10);  // the roll level does not choose the row
    Give("CompanionToken", 30);
    int levelWrites = 0;
    auto watch = house->data->level->Subscribe([&levelWrites](const int32_t&, const int32_t&) { ++levelWrites; });
    // Subscribing may itself call the handler with the current value, so the counter is cleared to
    // count just the writes made by the roll.
    levelWrites = 0;
    ASSERT_TRUE(house->TryRoll(*ctx, 30));
    EXPECT_EQ(CopiesOf(Rarity::Common), 30);
    EXPECT_EQ(house->Level(), 0);
    // Catches a level that is raised for the roll and then put back, which the comparison of the
    // final level alone would miss.
    EXPECT_EQ(levelWrites, 0);
    watch.Dispose();
    EXPECT_FALSE(BusinessUnlocked("Woodmill"));

    // Renovating afterwards still takes the free first level-up and grants the Woodmill.
    Give("Money", 500);
    house->TryUnlock(*ctx, false);
    EXPECT_EQ(house->Level(), 1);
    EXPECT_TRUE(BusinessUnlocked("Woodmill"));
}

TEST_F(HouseModelTest, ARollOfARarityWithoutCompanionsIsRefusedBeforeAnyTokenIsSpent) {
    // The companion table loses its Common companions for the length of the test.
    auto& bin = ctx->GetKeyBin<Companions::CompanionModel*>();
    std::vector<Companions::CompanionModel*> commons;
    for (const auto& model : ctx->Get<Companions::CompanionCrew>()->companionModels)
        if (model->Rarity() == Rarity::Common) {
            commons.push_back(model.get());
            // Only the lookup bin loses the companion. The crew still owns the model, so the
            // pointers kept in the list stay valid for putting it back.
            Core::Remove(bin, Core::StringHash(model->Key()));
        }
    Give("CompanionToken", 3);
    // The companion to give is looked up before payment. At house level 0 the rolls are Common, so
    // with none to be found the tokens and the roll count must stay as they were.
    EXPECT_FALSE(house->TryRoll(*ctx, 3));
    EXPECT_EQ(Amount("CompanionToken"), 3);
    EXPECT_EQ(house->data->rollCount->Value(), 0);
    bool logged = false;
    for (const std::string& line : game.Log().Texts(Engine::LogLevel::Error))
        logged = logged || line.find("rolled a Common companion") != std::string::npos;
    EXPECT_TRUE(logged);
    // The same gap is reported by the validation, as an exception. Putting the companions back
    // makes it pass again, which shows the missing ones were the cause.
    EXPECT_THROW(house->ValidateCompanions(*ctx), std::runtime_error);
    for (Companions::CompanionModel* model : commons)
        Core::Add(bin, Core::StringHash(model->Key()), model);
    EXPECT_NO_THROW(house->ValidateCompanions(*ctx));
}

TEST_F(HouseModelTest, LevelRewardsReachedButNotGrantedAreGrantedOnceAtLoad) {
    house->data->rewardsData->GetOrCreate(0).rewarded->Value(true);
    house->data->rewardsData->GetOrCreate(1).rewarded->Value(true);
    // Written without notifying, so the live house does not react and grant the rewards itself
    // before the second model is loaded from the same data.
    house->data->level->SetWithoutNotify(3);
    HouseModel loaded;
    loaded.ctx = ctx;
    HouseBalance balance;
    // At level 3 the rewards 0, 1 and 2 are reached. The first two are marked as granted, so
    // loading hands out just number 2, the Garage, and marks it; number 3 belongs to level 4 and
    // stays open.
    loaded.Init(house->data, house->staticData, &balance);
    EXPECT_TRUE(BusinessUnlocked("Garage"));
    EXPECT_FALSE(BusinessUnlocked("Woodmill")) << "marked as granted already";
    EXPECT_TRUE(house->data->rewardsData->GetOrCreate(2).rewarded->Value());
    EXPECT_FALSE(house->data->rewardsData->GetOrCreate(3).rewarded->Value());
}

TEST_F(HouseModelTest, TheHouseRewardOffersTheHouseUnlessTheMansionTakesItsPlace) {
    auto* ab = ctx->Find<AB::ABModel>();
    ASSERT_NE(ab, nullptr);
    HouseReward reward;
    reward.Construct(*ctx);
    EXPECT_EQ(reward.Icon(), "House");
    reward.Apply(*ctx);
    // The expected value follows the variant this game was given: applying the reward makes the
    // house available unless the experiment's variant is A.
    EXPECT_EQ(house->data->available->Value(), ab->GetVariant("WithMansion") != "A");
}

TEST(HealingArea, HealsATenthOfTheMaximumPerSecondUpToIt) {
    const struct {
        double health, max;
        float step;
        double healed;
    } cases[] = {{50, 100, 0.02f, 50.2}, {50, 100, 1.0f, 60}, {99.9, 100, 0.02f, 100}, {100, 100, 0.02f, 100}};
    for (const auto& c : cases)
        EXPECT_NEAR(HealingArea::Healed(c.health, c.max, c.step), c.healed, 1e-6) << c.health << " step " << c.step;
}

TEST(HouseConfig, LevelsBeyondTheChanceTableAreRefused) {
    // Each document breaks one limit and keeps the other value valid: a roll maximum of 11 is one
    // too high, and a house maximum of 0 is too low.
    for (const char* json : {R"({"key": "House", "rollMaxLevel": 11, "maxLevel": 10})",
                             R"({"key": "House", "rollMaxLevel": 10, "maxLevel": 0})"})
        EXPECT_THROW(HouseConfig::Read(Engine::AssetDocument::Parse(std::string_view(json), "House").Root()),
                     std::exception)
            << json;
    // A house maximum below 10 is accepted and read as written, so the configuration may cap the
    // house earlier than the balance does.
    const Engine::AssetDocument good =
        Engine::AssetDocument::Parse(std::string_view(R"({"key": "House", "rollMaxLevel": 10, "maxLevel": 4})"), "House");
    const HouseConfig config = HouseConfig::Read(good.Root());
    EXPECT_EQ(config.maxLevel, 4);
}

}  // namespace
}  // namespace Orvane::Features::House
