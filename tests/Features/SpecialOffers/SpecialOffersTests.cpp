/*
 * Checks the special offers from the table they are built from to their purchase in a booted game.
 * The table tests call the config provider alone with made-up incomes, so that the expected
 * amounts can be worked out by hand. The game tests change the player's district, move the clocks,
 * run a frame and then read which offer is active and how much time it has left. The restart test
 * saves in one game and loads in a second over the same directory.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/StringHash.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Simulation/SimulationData.h"
#include "Features/SpecialOffers/Private/SpecialOffersConfigProvider.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::SpecialOffers {
namespace {

// "key rarity/tier" for an item, "key amount" for a resource.
std::string Describe(const Game::IReward& reward) {
    // Level 1 and the source key "purchases" are checked here for each item described, so the
    // tables of expected rewards need not repeat them.
    if (const auto* item = dynamic_cast<const GameReward::ItemReward*>(&reward)) {
        EXPECT_EQ(item->level, 1);
        EXPECT_EQ(item->sourceKey, "purchases");
        return item->itemKey + " " + std::to_string(static_cast<int>(item->rarity)) + "/" +
               std::to_string(item->district);
    }
    // The amount is cut to a whole number, so a fraction would not show in the text.
    return reward.Key() + " " + std::to_string(static_cast<long long>(reward.Amount()));
}

// The weapon is kept apart from allRewards and is put first here. A position in this list is
// therefore one higher than the same reward's index in allRewards.
std::vector<std::string> Rewards(const SpecialOfferConfig& offer) {
    std::vector<std::string> rewards{Describe(*offer.newWeaponReward)};
    for (const Game::Reward& reward : offer.allRewards)
        rewards.push_back(Describe(*reward));
    return rewards;
}

TEST(SpecialOffersTable, NineteenDistrictOffersWithTheirTitlesProductsAndRewards) {
    // Each entry differs, so an amount tells which index an offer was given: offer n takes entry n
    // - 1, as offer 3 does with 5000 * 2 = 10000.
    std::array<double, 20> money{};
    for (std::size_t i = 0; i < money.size(); ++i)
        money[i] = 5000.0 * static_cast<double>(i);
    const SpecialOffersConfig table = SpecialOffersConfigProvider::Build(money);
    ASSERT_EQ(table.specialOfferConfigs.size(), 19u);
    for (int n = 1; n <= 19; ++n) {
        const SpecialOfferConfig& offer = table.specialOfferConfigs[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(offer.key, "SpecialOffer" + std::to_string(n));
        EXPECT_EQ(offer.productId, "com.orvanegame.specialoffer" + std::to_string(n));
        // In seconds: 48 * 3600 = 172800.
        EXPECT_EQ(offer.duration, 172800);
        // The heads-up display shows the first three.
        EXPECT_GE(Rewards(offer).size(), 3u) << offer.key;
    }
    // Offers are numbered from 1 and titled by the district that brings them, which is one higher:
    // offer 1 belongs to district II and offer 19 to district XX.
    const struct {
        int n;
        const char* title;
        std::vector<std::string> rewards;
    } rows[] = {
        {1,
         "DISTRICT II OFFER",
         {"New_Shotgun 2/2", "Hat 2/2", "Gloves 2/2", "Sneakers 2/2", "TShirt 2/2", "BodyArmor 2/2",
          "Money 0", "SharpeningStone 30"}},
        // Gear of rarity 3 at tier 4.
        {3,
         "DISTRICT IV OFFER",
         {"New_Grenade_Launcher 4/4", "Hat 3/4", "Gloves 3/4", "Sneakers 3/4", "TShirt 3/4", "BodyArmor 3/4",
          "Money 10000", "SharpeningStone 1000"}},
        {11,
         "DISTRICT XII OFFER",
         {"Suburb_Dual_Revolver 11/11", "Hat 11/11", "Gloves 11/11", "Sneakers 12/12", "TShirt 12/12",
          "BodyArmor 12/12", "Money 50000", "SharpeningStone 110000"}},
        {18,
         "DISTRICT XIX OFFER",
         {"Suburb_Gravity_Gun 15/15", "Hat 15/15", "Gloves 15/15", "Sneakers 15/15", "TShirt 15/15",
          "BodyArmor 15/15", "Money 85000", "SharpeningStone 700000"}},
        // Four more weapons in place of gear.
        {19,
         "DISTRICT XX OFFER",
         {"Suburb_Dual_Revolver 15/15", "Suburb_Scrapsword 15/15", "Suburb_Grenade_Launcher 15/15",
          "Suburb_SuperSniper 15/15", "Suburb_Gravity_Gun 15/15", "Money 90000", "SharpeningStone 800000"}},
    };
    for (const auto& row : rows) {
        const SpecialOfferConfig& offer = table.specialOfferConfigs[static_cast<std::size_t>(row.n - 1)];
        EXPECT_EQ(offer.title, row.title);
        EXPECT_EQ(Rewards(offer), row.rewards) << offer.key;
    }
}

TEST(SpecialOffersTable, OfferMoneyIsHalfAnHourOfIncomeInMultiplesOfFiveThousand) {
    struct Case {
        double raw;
        double rounded;
    };
    // The steps are of 5000 and an exact half goes up: 2500 is half a step and gives 5000, while
    // 2499.9 gives 0. 1234567 / 5000 is about 246.9, so it becomes 247 * 5000 = 1235000.
    const Case cases[] = {{0.0, 0.0},        {2499.9, 0.0},     {2500.0, 5000.0},
                          {7499.99, 5000.0}, {7500.0, 10000.0}, {1234567.0, 1235000.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SpecialOffersConfigProvider::RoundToThousand(c.raw), c.rounded) << c.raw;

    // Half an hour of the money income at each district's timing: 2500 made of a gps that is not exact in
    // binary still rounds up, once kept to three decimals.
    Simulation::SimulationData timeline;
    // Dividing by 1800, the seconds in half an hour, makes the first two incomes come back as
    // 2499.9 and 2500, one on each side of the rounding limit.
    timeline.simulationStepsData.push_back({30.0f, 0.0, {{"Money", 2499.9 / 1800.0}}, {}});
    timeline.simulationStepsData.push_back({80.0f, 0.0, {{"Money", 2500.0 / 1800.0}}, {}});
    timeline.simulationStepsData.push_back({8100.0f, 0.0, {{"Money", 100.0}}, {}});
    const std::array<double, 20> money = SpecialOffersConfigProvider::OfferMoney(timeline);
    EXPECT_DOUBLE_EQ(money[0], 0.0);
    EXPECT_DOUBLE_EQ(money[1], 5000.0);
    // The last district takes the income of the last step: 100 * 1800 = 180000, already a multiple
    // of 5000.
    EXPECT_DOUBLE_EQ(money[19], 180000.0);
}

// The booted game's special offers.
class SpecialOffersGame : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    // A failed ASSERT in here counts as a fatal failure of SetUp, which keeps the test body from
    // running, so the tests may use the offers without checking for null.
    void Start() {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        offers = SpecialOffersRepository::Find(*ctx);
        ASSERT_NE(offers, nullptr);
        ASSERT_EQ(offers->specialOfferModels.size(), 19u);
    }
    // The frame after the change lets the game's per-frame work run before a test reads the
    // result.
    void Reach(int32_t district) {
        ctx->Find<GameData::PlayerDataModel>()->district->Value(district);
        game.RunFrames(1);
    }
    // Gives "none" when no offer is active, so that a failed comparison prints readable keys
    // instead of pointers.
    std::string Active() const {
        const SpecialOfferModel* active = offers->ActiveOffer();
        return active != nullptr ? active->staticData->key : "none";
    }
    // Counts from 1 like the keys, and the index is not checked: n must lie between 1 and 19.
    SpecialOfferModel& Offer(int n) { return *offers->specialOfferModels[static_cast<std::size_t>(n - 1)]; }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    SpecialOffersModel* offers = nullptr;
};

TEST_F(SpecialOffersGame, ReachingADistrictActivatesItsOfferForFortyEightHours) {
    EXPECT_EQ(Active(), "none") << "a new game starts in district 1";
    Reach(2);
    EXPECT_EQ(Active(), "SpecialOffer1");
    EXPECT_EQ(Offer(1).remainingTime.Value(), 172800);

    // An hour passes first, so a timer carried over from the first offer would read 169200 instead
    // of the full 172800.
    game.AdvanceClocks(3600);
    Reach(3);
    EXPECT_EQ(Active(), "SpecialOffer2");
    EXPECT_EQ(Offer(2).remainingTime.Value(), 172800) << "a fresh timer";
    EXPECT_FALSE(Offer(1).data->expired->Value()) << "replaced, not expired";

    // A district's offer sits at index district - 2, so district 21 asks for index 19, one past
    // the last of the 19 offers. The running offer stays active and the error is logged once.
    Reach(21);
    EXPECT_EQ(Active(), "SpecialOffer2");
    const std::vector<std::string> errors = game.Log().Texts(Engine::LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "Special offer not found - 19"), 1);

    // The time counts from reaching district 3. Ten seconds short of the full span leaves at most
    // 10, a little less if the frames run since then have used some, and the next ten end the
    // offer.
    game.AdvanceClocks(172800 - 10);
    game.RunFrames(1);
    EXPECT_EQ(Active(), "SpecialOffer2");
    EXPECT_LE(Offer(2).remainingTime.Value(), 10);
    game.AdvanceClocks(10);
    game.RunFrames(1);
    EXPECT_EQ(Active(), "none");
    EXPECT_TRUE(Offer(2).data->expired->Value());
}

TEST(SpecialOffersRestart, AnActiveOfferKeepsItsTimerAcrossARestart) {
    // Declared before both games so that the directory is removed only after they are gone.
    Tests::TempDirectory data;
    {
        Tests::GameHarness game(data.Path().string());
        game.Boot();
        game.RunFrames(10);
        Core::GameContext& ctx = *game.Host().Boot()->gameContext;
        ctx.Find<GameData::PlayerDataModel>()->district->Value(2);
        // The clock moves after the district is set, and the offer's start belongs to the earlier
        // moment: the remaining time expected at the end is 172800 - 2000, not 172800 - 1000.
        game.AdvanceClocks(1000);
        game.RunFrames(1);
        ASSERT_TRUE(game.SaveAndWait());
    }
    // The new game's clock starts where the first one's did: the saved start is 1000 s back.
    Tests::GameHarness game(data.Path().string());
    // The clock is moved before the boot, so the save is loaded as if the player had been away.
    game.AdvanceClocks(2000);
    game.Boot();
    game.RunFrames(10);
    SpecialOffersModel* loaded = SpecialOffersRepository::Find(*game.Host().Boot()->gameContext);
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->IsActive()) << "loading the district activates nothing and ends nothing";
    EXPECT_EQ(loaded->ActiveOffer()->staticData->key, "SpecialOffer1");
    // The margin of two seconds leaves room for the time that the boot and the ten frames take.
    EXPECT_NEAR(static_cast<double>(loaded->ActiveOffer()->remainingTime.Value()), 172800.0 - 2000.0, 2.0);
}

TEST_F(SpecialOffersGame, ABoughtOfferGrantsEveryRewardAndEnds) {
    Reach(2);
    // The bin is keyed by the hash of the product id. What it holds is the offer model itself, so
    // the purchase acts on the same object that keeps the timer.
    Store::IStoreProduct* product = nullptr;
    ASSERT_TRUE(Core::TryGet(ctx->GetKeyBin<Store::IStoreProduct*>(),
                             Core::StringHash("com.orvanegame.specialoffer1"), product));
    ASSERT_EQ(product, &Offer(1));
    auto& resources = GameResources::ResourcesRepository::Of(*ctx);
    const double stones = resources.ModelOf("SharpeningStone").Amount();
    const double money = resources.ModelOf("Money").Amount();
    // A reference to the live list, so its size follows the grant. The old size has to be copied
    // before the reward is given.
    const auto& items = ctx->Find<Inventory::PlayerRepository>()->model->itemModels;
    const std::size_t owned = items.size();

    EXPECT_TRUE(product->GiveReward(*ctx, Store::StorePurchase{"com.orvanegame.specialoffer1", "t1"}));
    EXPECT_DOUBLE_EQ(resources.ModelOf("SharpeningStone").Amount(), stones + 30.0);
    // Index 5 is the money: five pieces of gear come before it, and the weapon is not in
    // allRewards. The amount is read from the offer because it depends on the game's own income
    // data.
    EXPECT_DOUBLE_EQ(resources.ModelOf("Money").Amount(),
                     money + Offer(1).staticData->allRewards[5]->Amount());
    // One weapon and five pieces of gear are appended in that order, so the weapon is at the old
    // size and the body armor five places later.
    ASSERT_EQ(items.size(), owned + 6);
    EXPECT_EQ(items[owned]->Key(), "New_Shotgun");
    EXPECT_EQ(items[owned + 5]->Key(), "BodyArmor");
    EXPECT_TRUE(Offer(1).data->bought->Value());
    // A purchase sets both flags at once, but the active offer is looked at only after another
    // frame has run.
    EXPECT_TRUE(Offer(1).data->expired->Value());
    game.RunFrames(1);
    EXPECT_EQ(Active(), "none") << "gone from the next frame";
}

}  // namespace
}  // namespace Orvane::Features::SpecialOffers
