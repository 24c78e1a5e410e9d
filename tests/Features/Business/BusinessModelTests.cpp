/*
 * Checks a business from its formulas up to the booted game: the figures for each level, the batch
 * cycle from start to collection, catching up after time away, and automation by a companion
 * manager. The formula tests build a model over a record and config of their own; the others boot
 * a game and act on the businesses in its repository. Apples are taken when a batch starts. Money
 * is given on Collect, or without it when the business is automated. Time passes through the
 * harness, which either plays frames or moves the clocks alone.
 */
#include "Features/Business/BusinessModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Core/Pools/ListPool.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Console/Console.h"
#include "Features/Business/BusinessRepository.h"
#include "Features/Business/Private/BusinessManagers.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/User/UserRepository.h"
#include "Game/CheatVariables.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::Business {
namespace {

using GameResources::CostList;
using GameResources::ResourceData;

// Takes the value out of a list that should have one entry and gives the list back to its pool, so
// a caller can use the price in a single expression. An empty list yields NaN, which fails the
// caller's comparison too instead of passing for a price.
double Only(std::unique_ptr<CostList> list) {
    EXPECT_EQ(list->length, 1);
    const double value = list->length > 0 ? list->data[0].value : NAN;
    Core::ListPool<ResourceData>::Release(std::move(list));
    return value;
}

TEST(BusinessModelTest, TheTwoFormulasGiveTheBalancesNumbers) {
    struct Case {
        BusinessFormula formula;
        int32_t district;
        int32_t level;
        double seconds, consumed, produced, upgrade;
    };
    // Consumption grows by a tenth for each level: 15, 16.5, 18.15. The 40 in the output grows the
    // same way, so level 1 in district 1 gives 44 x 1.02 + 20 = 64.88, and district 0 goes without
    // the factor: 40 + 20 = 60. The upgrade prices of the second formula fit 45 x 1.12^level,
    // which at level 2 is 45 x 1.2544 = 56.448.
    const Case cases[] = {
        // 40 x 1.02 + 20 with 1.02 in single precision; 40 x 1.15^level likewise.
        {BusinessFormula::Juice_1, 1, 0, 60, 15, 60.79999923706055, 40},
        {BusinessFormula::Juice_1, 1, 1, 60, 16.5, 64.87999916076660, 46},
        {BusinessFormula::Juice_2, 1, 2, 30, 18.15, 69.36799907684326, 56.448001861572266},
        {BusinessFormula::Juice_2, 0, 0, 30, 15, 60, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "formula " << static_cast<int>(c.formula) << " level " << c.level);
        BusinessConfig config;
        config.businessType = "Shop";
        config.formula = c.formula;
        config.district = c.district;
        config.consumedResources = {"Apple"};
        config.producedResources = {"Money"};
        Core::BusinessDataModel record;
        record.level->Value(c.level);
        BusinessModel model;
        model.Init(&record, &config, nullptr);
        EXPECT_DOUBLE_EQ(model.Speed(), c.seconds);
        EXPECT_NEAR(Only(model.GetConsumption()), c.consumed, 1e-9);
        // The long literals matter: 1.02 in single precision is slightly below 1.02, so the output
        // is 60.79999923706055, and a plain 60.8 would miss the 1e-9 tolerance.
        EXPECT_NEAR(Only(model.GetProduction()), c.produced, 1e-9);
        // Read by hand because Only would drop the key. The list must then be released here, as
        // Only does for the others.
        std::unique_ptr<CostList> cost = model.GetUpgradeCost();
        ASSERT_EQ(cost->length, 1);
        EXPECT_EQ(cost->data[0].key, "Money");
        EXPECT_DOUBLE_EQ(cost->data[0].value, c.upgrade);
        Core::ListPool<ResourceData>::Release(std::move(cost));
    }
}

TEST(BusinessModelTest, AConfigWithAFormulaTheBalanceDoesNotKnowIsRefusedByName) {
    const char* text = R"({"businessType": "Casino", "formula": "Slots", "consumedResources": [],
                           "producedResources": ["Money"], "district": 1, "levelToAutomate": 1})";
    const Engine::AssetDocument document = Engine::AssetDocument::Parse(std::string_view(text), "Business.json");
    try {
        BusinessConfig::Read(document.Root());
        ADD_FAILURE() << "an unknown formula was read";
    } catch (const std::exception& e) {
        const std::string message = e.what();
        // The message has to name both the business and the field, since the file name alone would
        // not say which entry is wrong.
        EXPECT_NE(message.find("'Casino'"), std::string::npos) << message;
        EXPECT_NE(message.find("formula"), std::string::npos) << message;
    }
}

// The booted game, whose city places "PawnShop" (Juice_1 in district 1: 15 "Apple" into about 60.8
// "Money" in 60 s) and "Bar".
class BusinessCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        resources = &GameResources::ResourcesRepository::Of(*ctx);
        shop = &ctx->Find<BusinessRepository>()->ModelOf("PawnShop");
        shop->Unlock();
        // The tests count from exactly 100 apples: the first batch takes 15 and leaves 85.
        Give("Apple", 100);
    }

    void Give(const char* key, double amount) { GameResources::Add(*resources, ResourceData(key, amount)); }
    double Held(const char* key) const { return resources->ModelOf(key).Amount(); }
    // The clock that the game's frames read, debug offset included. A start stamped from another
    // clock would give a batch the wrong remaining time.
    int64_t Now() const { return Game::CheatVariables::TotalSeconds(); }

    Tests::GameHarness game;
    // This pointer and the two after it are borrowed from the booted game: they are not released
    // here and must not be used after the harness is gone.
    Core::GameContext* ctx = nullptr;
    GameResources::ResourcesRepository* resources = nullptr;
    BusinessModel* shop = nullptr;
};

TEST_F(BusinessCycleTest, AManualBatchRunsItsTimeWaitsToBeCollectedAndBlocksTheNextUntilThen) {
    const double money = Held("Money");
    ASSERT_TRUE(shop->StartProduction(*resources, Now()));
    EXPECT_DOUBLE_EQ(Held("Apple"), 85);
    EXPECT_FALSE(shop->StartProduction(*resources, Now())) << "one batch at a time";
    EXPECT_FALSE(shop->Collect(*resources));

    game.AdvanceSeconds(30.0);
    EXPECT_TRUE(shop->data->inUse->Value());
    EXPECT_NEAR(static_cast<double>(shop->data->remainingTime->Value()), 30.0, 1.0);
    // 30 + 31 makes 61 s, one second past the batch time, so counting in whole seconds cannot
    // leave the batch still running.
    game.AdvanceSeconds(31.0);
    EXPECT_FALSE(shop->data->inUse->Value());
    EXPECT_TRUE(shop->data->canCollect->Value());
    EXPECT_FALSE(shop->StartProduction(*resources, Now())) << "a batch waits to be collected";
    EXPECT_DOUBLE_EQ(Held("Apple"), 85);

    game.AdvanceSeconds(120.0);
    EXPECT_DOUBLE_EQ(Held("Money"), money) << "a manual batch is given only when collected";
    ASSERT_TRUE(shop->Collect(*resources));
    EXPECT_NEAR(Held("Money") - money, 60.8, 1e-6);
    EXPECT_FALSE(shop->Collect(*resources));
    EXPECT_TRUE(shop->StartProduction(*resources, Now()));

    // Short of apples: nothing is spent and nothing starts.
    game.AdvanceSeconds(61.0);
    ASSERT_TRUE(shop->Collect(*resources));
    // Removing all but 10 gives the same start whatever the earlier batches used. It is 5 short of
    // a batch, and a refused start must leave the 10 untouched.
    GameResources::Remove(*resources, ResourceData("Apple", Held("Apple") - 10));
    EXPECT_FALSE(shop->StartProduction(*resources, Now()));
    EXPECT_DOUBLE_EQ(Held("Apple"), 10);
}

TEST_F(BusinessCycleTest, ABatchStartedUnderTheDebugClockOffsetRunsItsFullTime) {
    Game::CheatVariables::Current().addSeconds = 5000;
    ASSERT_TRUE(shop->StartProduction(*resources, Now()));
    game.AdvanceSeconds(1.0);
    EXPECT_TRUE(shop->data->inUse->Value()) << "start and frames read the one game clock";
    // 60 s less the one just played is 59; the limit of 58 leaves one more for counting in whole
    // seconds.
    EXPECT_GE(shop->data->remainingTime->Value(), 58);
    // The offset is not part of the fixture, so it is put back to 0 by hand.
    Game::CheatVariables::Current().addSeconds = 0;
}

TEST_F(BusinessCycleTest, AnAutomatedBusinessAwayForAnHourCreditsEveryBatchItCanPay) {
    struct Case {
        const char* name;
        double apples;
        int batches;
        bool running;
    };
    // 3600 s are 60 batches of 60 s; each batch but the one running before the hour costs 15 apples.
    const Case cases[] = {
        {"enough for every batch and the next", 2000, 60, true},
        {"enough for 12 more after the first", 185, 13, false},
    };
    // Set on the record directly, so this test needs no manager.
    shop->data->automated->Value(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.AdvanceSeconds(1.0);
        ASSERT_TRUE(shop->data->inUse->Value()) << "an automated business starts by itself";
        // Leave the batch just started, with the apples of the case left over.
        GameResources::Remove(*resources, ResourceData("Apple", Held("Apple") - c.apples));
        // The amount removed above can be negative: in the first case 85 apples are held and 2000
        // wanted, so removing -1915 tops the store up.
        const int64_t started = shop->data->startProduction->Value();
        const double money = Held("Money");

        // The clocks jump an hour with no frame in between, so the single frame after it has to
        // settle all the batches at once.
        game.AdvanceClocks(3600.0);
        game.RunFrames(1);
        // 185 apples pay for 12 further batches, 12 x 15 = 180, so 13 are credited, 5 apples stay
        // and nothing runs. 2000 pay for the 59 further ones and for the next, so 60 are credited
        // and a batch is under way.
        EXPECT_NEAR(Held("Money") - money, c.batches * 60.79999923706055, 1e-6);
        // The start is not reset to the present moment: 13 batches move it on by 780 s, 60 by the
        // full 3600.
        EXPECT_EQ(shop->data->startProduction->Value(), started + 60 * c.batches)
            << "moved on by whole batch times";
        EXPECT_EQ(shop->data->inUse->Value(), c.running);
        // An automated business is paid straight away, so nothing is left waiting for Collect.
        EXPECT_FALSE(shop->data->canCollect->Value());
        if (!c.running) {
            EXPECT_NEAR(Held("Apple"), c.apples - 15.0 * (c.batches - 1), 1e-9);
        }
        Give("Apple", 100);
        game.AdvanceSeconds(61.0);
    }
}

TEST_F(BusinessCycleTest, OnlyAnUpgradeThatWasBoughtRaisesTheLevelCostsAndCountsAsActivity) {
    // Leaves 39, one short of the level 0 price of 40. The single Money given later then pays
    // exactly and brings the holding to 0.
    GameResources::Remove(*resources, ResourceData("Money", Held("Money") - 39));
    // A reference to the live counter, so it can be read again after each command, while before
    // keeps the old value.
    int32_t& activity = ctx->Find<User::UserRepository>()->model->upgradeActivityLastMinute;
    const int32_t before = activity;
    Engine::Console& console = Engine::Console::Current();
    // A refused upgrade comes out of the console as an error, and the three checks after it show
    // that nothing was changed on the way.
    EXPECT_THROW(console.Execute("upgrade timed PawnShop"), Engine::ConsoleError);
    EXPECT_EQ(shop->data->level->Value(), 0);
    EXPECT_DOUBLE_EQ(Held("Money"), 39);
    EXPECT_EQ(activity, before);
    Give("Money", 1);
    console.Execute("upgrade timed PawnShop");
    EXPECT_EQ(shop->data->level->Value(), 1);
    EXPECT_DOUBLE_EQ(Held("Money"), 0);
    EXPECT_EQ(activity, before + 1);
    EXPECT_NEAR(Only(shop->GetConsumption()), 16.5, 1e-9);
}

// PawnShop runs by itself under a manager of level 1 or more, the bar from level 3.
TEST_F(BusinessCycleTest, AManagerOfHighEnoughLevelAutomatesAndOneCompanionManagesOneBusiness) {
    BusinessModel& bar = ctx->Find<BusinessRepository>()->ModelOf("Bar");
    Companions::CompanionModel& joe = CompanionOf(*ctx, "Joe");
    Companions::CompanionModel& sam = CompanionOf(*ctx, "Sam");
    // Level 2 is enough for the pawn shop but not for the bar, so Joe can manage the bar without
    // it running by itself.
    joe.data->level->Value(2);

    AssignManager(bar, joe, *ctx);
    EXPECT_TRUE(bar.IsManagedBy(joe));
    EXPECT_FALSE(bar.data->automated->Value());
    joe.data->level->Value(3);
    EXPECT_TRUE(bar.data->automated->Value()) << "on at once when the manager reaches the level";
    joe.data->level->Value(2);
    EXPECT_FALSE(bar.data->automated->Value());

    // Joe moves to the pawn shop: the bar lets him go first.
    AssignManager(*shop, joe, *ctx);
    EXPECT_TRUE(shop->IsManagedBy(joe));
    EXPECT_TRUE(shop->data->automated->Value());
    EXPECT_FALSE(bar.data->equipped->Value());
    EXPECT_TRUE(joe.IsManager());
    EXPECT_EQ(joe.data->businessKey->Value(), std::optional<std::string>("PawnShop"));
    // Level 5 is above the 3 the bar asks for, so a listener left behind by the move would switch
    // the bar on here.
    joe.data->level->Value(5);
    EXPECT_FALSE(bar.data->automated->Value()) << "the bar no longer listens to Joe's level";

    // Unequip pressed on a companion that is not the manager changes nothing.
    sam.EquipToBusiness("Bar");
    sam.UnEquipFromBusiness();
    // The result tells whether anything was unassigned: false here, where Joe manages the shop,
    // and true further down once Sam does.
    EXPECT_FALSE(UnassignIfManager(*shop, sam));
    EXPECT_TRUE(shop->IsManagedBy(joe));
    EXPECT_TRUE(joe.IsManager());
    EXPECT_TRUE(shop->data->automated->Value());

    // Sam takes over: Joe is let go, the saved key moves on.
    AssignManager(*shop, sam, *ctx);
    EXPECT_FALSE(joe.IsManager());
    EXPECT_TRUE(sam.IsManager());
    EXPECT_EQ(shop->data->companionId->Value(), std::optional<std::string>("Sam"));
    ASSERT_TRUE(UnassignIfManager(*shop, sam));
    // Unassigning clears equipped and automated but not the companion id, so a saved id alone does
    // not mean that the business has a manager.
    EXPECT_FALSE(shop->data->equipped->Value());
    EXPECT_FALSE(shop->data->automated->Value());
    EXPECT_EQ(shop->data->companionId->Value(), std::optional<std::string>("Sam")) << "kept after unassigning";
}

TEST(BusinessManagerLoadTest, ASavedManagerComesBackAndOneThePlayerLacksIsLetGoWithAnError) {
    // Declared outside the block because it has to outlive the first game: the second one boots
    // from what the first saved there.
    Tests::TempDirectory directory;
    {
        Tests::GameHarness first(directory.Path().string());
        first.Boot();
        first.AdvanceSeconds(1.0);
        Core::GameContext& ctx = *first.Host().Boot()->gameContext;
        auto& businesses = *ctx.Find<BusinessRepository>();
        AssignManager(businesses.ModelOf("PawnShop"), CompanionOf(ctx, "Ted"), ctx);
        BusinessModel& bar = businesses.ModelOf("Bar");
        // Written straight into the record to make a save whose manager the player does not have.
        // Automated is on as well, so the load has something to switch off.
        bar.data->equipped->Value(true);
        bar.data->automated->Value(true);
        bar.data->companionId->Value(std::string("Retired"));
        ASSERT_TRUE(first.SaveAndWait());
    }
    Tests::GameHarness next(directory.Path().string());
    next.Boot();
    next.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *next.Host().Boot()->gameContext;
    auto& businesses = *ctx.Find<BusinessRepository>();
    BusinessModel& shop = businesses.ModelOf("PawnShop");
    Companions::CompanionModel& ted = CompanionOf(ctx, "Ted");
    EXPECT_TRUE(shop.IsManagedBy(ted));
    EXPECT_TRUE(shop.data->automated->Value()) << "recomputed from Ted's level";
    // The shop asks for level 1, so dropping Ted to 0 must switch it off, which only happens if
    // the load has hooked up his level again.
    ted.data->level->Value(0);
    EXPECT_FALSE(shop.data->automated->Value()) << "listening to Ted's level again";

    BusinessModel& bar = businesses.ModelOf("Bar");
    EXPECT_FALSE(bar.data->equipped->Value());
    EXPECT_FALSE(bar.data->automated->Value());
    // Both names have to stand in the same error line; two lines with one name each would not
    // count.
    bool logged = false;
    for (const std::string& line : next.Log().Texts(Engine::LogLevel::Error))
        logged = logged || (line.find("'Bar'") != std::string::npos && line.find("'Retired'") != std::string::npos);
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Orvane::Features::Business
