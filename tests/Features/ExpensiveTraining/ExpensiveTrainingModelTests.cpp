/*
 * Plays through the advanced training in a booted game: unlocking it, filling its lines, stepping
 * up the tiers and reading the bonuses on the player. The fixture boots the game and borrows the
 * context, the training model and the player from it. Most cases then set resources and levels
 * directly, so that a refusal can come from one condition only. Money, tier and level counts are
 * read back from the same live objects the game uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/StatType.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingReward.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Game/EnemyCurrencyBarUpdateCommand.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Features::ExpensiveTraining;
using Orvane::Core::StatType;
using Orvane::Features::GameResources::ResourceData;
using Orvane::Features::GameResources::ResourcesRepository;

namespace {

// A stat the player lacks reads as -1.0, so the test fails on a number instead of following a null
// pointer.
double PlayerStat(Orvane::Features::Inventory::PlayerModel& player, StatType type) {
    Core::Stat* stat = nullptr;
    return Core::TryGetValue(player.stats, static_cast<int32_t>(type), stat) && stat != nullptr
               ? stat->Value()
               : -1.0;
}

// The advanced training of the booted game.
class ExpensiveTrainingModelTest : public ::testing::Test {
protected:
    // The lookups need the booted game, so booting and the first second come before them. A failed
    // ASSERT here also keeps the test body from running with null pointers.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        auto* repository = ctx->Find<ExpensiveTrainingRepository>();
        ASSERT_NE(repository, nullptr);
        model = repository->Model();
        ASSERT_NE(model, nullptr);
        player = ctx->Find<Features::Inventory::PlayerModel>();
    }

    double Amount(const char* key) { return ResourcesRepository::Of(*ctx).ModelOf(key).Amount(); }
    // A negative value takes from the stock; the cases use it to land on an exact amount.
    void Give(const char* key, double value) {
        Features::GameResources::Add(ResourcesRepository::Of(*ctx), ResourceData(key, value));
    }
    // Every line open at the tier at its maximum, as bought levels would leave it.
    void FillTier() {
        for (const auto& line : model->upgrades)
            if (line->IsUnlocked(model->Tier()))
                line->data->lvl->Value(line->GetMaxLevel(model->Tier()));
        // The levels above are written without a purchase, so the tier's counts have to be
        // refreshed here before a test reads them or tries to step up.
        model->RefreshTierUpgrades();
    }

    Tests::GameHarness game;
    // These pointers are filled in SetUp and belong to the booted game; they are good only while
    // it lives.
    Core::GameContext* ctx = nullptr;
    ExpensiveTrainingModel* model = nullptr;
    Features::Inventory::PlayerModel* player = nullptr;
};

TEST_F(ExpensiveTrainingModelTest, StartsAvailableAtTierZeroAndUnlocksForFiftyMoneyReadingNoneOfAHundred) {
    EXPECT_EQ(model->Tier(), 0);
    EXPECT_TRUE(model->IsAvailable());
    EXPECT_FALSE(model->IsUnlocked());
    ASSERT_EQ(model->upgrades.size(), 7u);
    EXPECT_TRUE(model->SelectedTab.Value()) << "the basic tab first";

    // Brings the money to exactly 50 whatever the boot left, so a balance of 0 afterwards proves
    // the price.
    Give("Money", 50 - Amount("Money"));
    model->TryUnlock(*ctx, true);
    EXPECT_TRUE(model->IsUnlocked());
    EXPECT_EQ(model->Tier(), 1);
    EXPECT_EQ(Amount("Money"), 0);
    EXPECT_EQ(model->TierUpgradesCount.Value(), 0);
    EXPECT_EQ(model->MaxTierUpgradesCount.Value(), 100);
    model->TryUnlock(*ctx, true);
    EXPECT_EQ(model->Tier(), 1) << "a second unlock does nothing";
}

TEST_F(ExpensiveTrainingModelTest, UnlockingWithoutBuyingPaysNothing) {
    // The price is affordable here, so an unchanged balance shows that the payment was skipped and
    // not that it failed.
    Give("Money", 50);
    const double money = Amount("Money");
    model->TryUnlock(*ctx, false);
    EXPECT_TRUE(model->IsUnlocked());
    EXPECT_EQ(Amount("Money"), money);
}

TEST_F(ExpensiveTrainingModelTest, TheTierUpWaitsForEveryOpenLineAndTenThousandLogs) {
    model->TryUnlock(*ctx, false);
    // The logs come first, so the refusal below can only be due to the levels; later the levels
    // are full and only the logs decide.
    Give("Logs", 10'000);
    EXPECT_FALSE(model->CanUpgrade(*ctx)) << "damage and health below 50";
    FillTier();
    EXPECT_EQ(model->TierUpgradesCount.Value(), 100);
    Give("Logs", -1);
    EXPECT_FALSE(model->CanUpgrade(*ctx)) << "one log short";
    Give("Logs", 1);
    // Emptied right before the step, so the one command counted below comes from it and not from
    // the boot or the unlock.
    Core::Clear(ctx->GetBin<Game::EnemyCurrencyBarUpdateCommand>());
    ASSERT_TRUE(model->TryUpgrade(*ctx));
    EXPECT_EQ(ctx->GetBin<Game::EnemyCurrencyBarUpdateCommand>().elems.length, 1)
        << "the enemies' money rows are asked to follow the new bonus";
    EXPECT_EQ(model->Tier(), 2);
    EXPECT_EQ(Amount("Logs"), 0);
    // Levels carry over into the new tier: the count stays at 100 while the maximum grows to 400.
    EXPECT_EQ(model->TierUpgradesCount.Value(), 100);
    EXPECT_EQ(model->MaxTierUpgradesCount.Value(), 400);
}

TEST_F(ExpensiveTrainingModelTest, OpenMaximaSumPerTierAndTheTopIsFinal) {
    model->TryUnlock(*ctx, false);
    // Entry tier - 1 is the resource that pays for leaving that tier, hence four keys for five
    // tiers.
    const char* tierUpKeys[] = {"Logs", "TechSprings", "Concrete", "Clothes"};
    const int32_t maxima[] = {100, 400, 950, 1800, 3000};
    for (int32_t tier = 1; tier <= 5; ++tier) {
        SCOPED_TRACE(tier);
        EXPECT_EQ(model->MaxTierUpgradesCount.Value(), maxima[tier - 1]);
        FillTier();
        // The top tier has no key, so the loop must end before it reads past the array.
        if (tier == 5)
            break;
        // Enough for each step, the dearest being 16,000 clothes.
        Give(tierUpKeys[tier - 1], 20'000);
        ASSERT_TRUE(model->TryUpgrade(*ctx));
    }
    EXPECT_TRUE(model->AtMaxTier());
    // The last pass filled the lines, so it is the top tier itself that refuses.
    EXPECT_FALSE(model->CanUpgrade(*ctx));
}

TEST_F(ExpensiveTrainingModelTest, TierBonusesCountOnlyFromTheirTier) {
    const double before = PlayerStat(*player, StatType::AdditionalDropMultiplier);
    model->TryUnlock(*ctx, false);
    EXPECT_DOUBLE_EQ(PlayerStat(*player, StatType::AdditionalDropMultiplier), before) << "tier 1";
    FillTier();
    Give("Logs", 10'000);
    ASSERT_TRUE(model->TryUpgrade(*ctx));
    EXPECT_NEAR(PlayerStat(*player, StatType::AdditionalDropMultiplier), before + 0.1, 1e-9) << "tier 2";
    ASSERT_EQ(model->tierUpgradesModifiers.size(), 4u);
    const int32_t tiers[] = {2, 3, 4, 5};
    // The modifiers of later tiers exist already but are switched off: at tier 2 the first is
    // enabled and the other three are not.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(model->tierUpgradesModifiers[i]->UnlockAtTier, tiers[i]);
        EXPECT_EQ(model->tierUpgradesModifiers[i]->IsEnabled(), tiers[i] <= 2);
    }
}

TEST_F(ExpensiveTrainingModelTest, LinesOpenAtTheirTierAndStopAtTheTiersMaximum) {
    TieredUpgradeModel& damage = *model->Line("expensive_training_damage");
    TieredUpgradeModel& regen = *model->Line("expensive_training_regen");
    // Plenty of money, so that each refusal below is due to the tier or the level and not to the
    // price.
    Give("Money", 1e12);
    EXPECT_FALSE(regen.CanUpgrade(*ctx, 1)) << "regeneration needs tier 2";
    EXPECT_FALSE(damage.TryUpgrade(*ctx, 0));
    // The line goes by the tier it is given: the training itself is still locked at tier 0, yet
    // buying at tier 1 works.
    ASSERT_TRUE(damage.TryUpgrade(*ctx, 1));
    EXPECT_EQ(damage.Lvl(), 1);
    EXPECT_DOUBLE_EQ(damage.modifier->value,
                     ExpensiveTrainingBalance::GetUpgradeValue({1, StatType::Damage}));
    // Level 50 is full at tier 1 but has room at tier 2, where the same line may go on.
    damage.data->lvl->Value(50);
    EXPECT_FALSE(damage.CanUpgrade(*ctx, 1)) << "50 at tier 1";
    EXPECT_TRUE(damage.CanUpgrade(*ctx, 2));
    EXPECT_EQ(damage.GetMaxLevel(9), 750) << "clamped to the last entry";
    EXPECT_EQ(regen.GetMaxLevel(0), 50) << "clamped to the first entry";
}

TEST_F(ExpensiveTrainingModelTest, TheRewardOffersTheTrainingAndHasNoSilentForm) {
    // The boot leaves the training available, so it is withdrawn first; otherwise the reward's
    // effect could not be seen.
    model->data->available->Value(false);
    ExpensiveTrainingReward reward;
    reward.Apply(*ctx);
    EXPECT_TRUE(model->IsAvailable());
    EXPECT_THROW(reward.ApplySilent(*ctx), std::logic_error);
}

}  // namespace
