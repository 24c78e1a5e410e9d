/*
 * Checks what a kill pays by having AddKillRewards fill a rented reward list and reading that list
 * back, then checks how the aid kit heals in a booted game. The payout cases go through one helper
 * that fixes the random draw to a single number, so a percentage chance becomes a plain hit or
 * miss. Resource rewards keep their list order, because the cases index into them, while aid kits
 * are only counted. The healing case applies the reward to a live character and reads the health a
 * frame later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/Character/CharacterCore.h"
#include "Features/EnemyDeath/EnemyDeathPayout.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Laboratory/AidKit.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Features::EnemyDeath;
using Orvane::Features::GameResources::ResourceData;

namespace {

struct Paid {
    std::vector<std::pair<std::string, double>> resources;
    int32_t aidKits = 0;
};

// The same draw answers every roll of the call: at 0.04 a chance of 5 % hits, and it hits for each
// character alike.
Paid Pay(const std::vector<ResourceData>& drop, double bonus, int32_t resMult,
         const std::vector<CharacterRolls>& rolls, float draw) {
    std::unique_ptr<Game::RewardList> rewards = Core::ListPool<Game::Reward>::Rent();
    AddKillRewards(*rewards, drop, bonus, resMult, rolls, [draw] { return draw; });
    Paid paid;
    for (int32_t i = 0; i < rewards->length; ++i) {
        // Whatever is not an aid kit counts as a resource, so an unexpected kind of reward shows
        // up in the sizes the cases check.
        if (dynamic_cast<Features::Laboratory::AidKitReward*>(rewards->data[i].get()) != nullptr)
            ++paid.aidKits;
        else
            paid.resources.emplace_back(rewards->data[i]->Key(), rewards->data[i]->Amount());
    }
    // Keys and amounts are copied out by now; after the move the list must not be read.
    Core::ListPool<Game::Reward>::Release(std::move(rewards));
    return paid;
}

TEST(EnemyDeathPayout, DropsTakeTheBonusAndAtLeastOnceTheDebugMultiplier) {
    struct Case {
        const char* name;
        double bonus;
        int32_t resMult;
        double money;
    };
    // 40 * 1.5 with the multiplier raised from 0 to 1 gives 60; 40 * 1.0 * 3 gives 120.
    for (const Case& c : {Case{"a 0.5 bonus, multiplier 0 counts as 1", 1.5, 0, 60.0},
                          Case{"no bonus", 1.0, 1, 40.0}, Case{"multiplier 3", 1.0, 3, 120.0}}) {
        SCOPED_TRACE(c.name);
        const Paid paid =
            Pay({ResourceData("Money", 40), ResourceData("ItemToken", 2)}, c.bonus, c.resMult, {{}}, 0.5f);
        ASSERT_EQ(paid.resources.size(), 2u);
        EXPECT_EQ(paid.resources[0].first, "Money");
        EXPECT_DOUBLE_EQ(paid.resources[0].second, c.money);
        // The token must scale by the same factor as the money: 60 / 40 = 1.5 turns 2 tokens into
        // 3.
        EXPECT_DOUBLE_EQ(paid.resources[1].second, 2 * c.money / 40);
        EXPECT_EQ(paid.aidKits, 0);
    }
}

TEST(EnemyDeathPayout, JackpotsAndAidKitsRollPerCharacterInPercent) {
    // A jackpot of a Money 40 drop: 30 piles of 133.33, 4000 in all, whatever the bonus.
    const Paid jackpot = Pay({ResourceData("Money", 40)}, 1.5, 1, {{0.0, 5.0}}, 0.04f);
    // The drop itself comes first and the 30 piles follow, so the sum below starts at index 1.
    ASSERT_EQ(jackpot.resources.size(), 31u);
    double total = 0;
    for (std::size_t i = 1; i < jackpot.resources.size(); ++i) {
        EXPECT_EQ(jackpot.resources[i].first, "Money");
        EXPECT_NEAR(jackpot.resources[i].second, 133.333, 0.001);
        total += jackpot.resources[i].second;
    }
    EXPECT_NEAR(total, 4000.0, 1e-9);
    EXPECT_EQ(Pay({ResourceData("Money", 40)}, 1, 1, {{0.0, 5.0}}, 0.05f).resources.size(), 1u)
        << "a 5 % jackpot misses a draw of 0.05";

    // The first drop is wood: the jackpot pays on the money drop, not on a hundred times the wood.
    const Paid mixed = Pay({ResourceData("Wood", 7), ResourceData("Money", 30)}, 1, 1, {{0.0, 100.0}}, 0.0f);
    // Two drops and 30 piles; index 2 is the first pile, 30 * 100 / 30 = 100.
    ASSERT_EQ(mixed.resources.size(), 32u);
    EXPECT_EQ(mixed.resources[2].first, "Money");
    EXPECT_DOUBLE_EQ(mixed.resources[2].second, 100.0);
    EXPECT_EQ(Pay({ResourceData("Wood", 7)}, 1, 1, {{0.0, 100.0}}, 0.0f).resources.size(), 1u)
        << "no money drop, no jackpot";
    EXPECT_EQ(Pay({}, 1, 1, {{0.0, 100.0}}, 0.0f).resources.size(), 0u);

    // Two characters: two aid-kit rolls, drops or none.
    EXPECT_EQ(Pay({}, 1, 1, {{6.0, 0.0}, {6.0, 0.0}}, 0.059f).aidKits, 2);
    // The first roll is the aid kit's: 6 % lies between the draws 0.059 and 0.061.
    EXPECT_EQ(Pay({}, 1, 1, {{6.0, 0.0}, {6.0, 0.0}}, 0.061f).aidKits, 0);
}

TEST(AidKit, HealsEveryCharacterByAFifthUpToItsMaximum) {
    Tests::GameHarness game;
    game.Boot();
    game.AdvanceSeconds(1.0);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    const Core::Bin<Features::Character::CharacterCore*>& characters =
        ctx.GetBin<Features::Character::CharacterCore*>();
    ASSERT_GT(characters.elems.length, 0);
    Features::Character::CharacterCore& character = *characters.elems.data[0];
    const double maximum = character.MaxHealth();
    // From half health the kit reaches 0.7 of the maximum; from 0.9 it would reach 1.1 and is
    // capped at 1.
    for (const double start : {0.5 * maximum, 0.9 * maximum}) {
        SCOPED_TRACE(start);
        character.Health(start);
        Features::Laboratory::AidKitReward().Apply(ctx);
        game.RunFrames(1);
        // Regeneration adds a little over the frame.
        EXPECT_NEAR(character.Health(), std::min(maximum, start + 0.2 * maximum), 0.005 * maximum);
    }
    character.Health(0.5 * maximum);
    Features::Laboratory::AidKitReward().ApplySilent(ctx);
    game.RunFrames(1);
    EXPECT_GE(character.Health(), 0.5 * maximum - 1e-9) << "a silent aid kit heals nothing";
    // The bound is half of what a real kit heals, which leaves room for regeneration but not for a
    // heal.
    EXPECT_LT(character.Health(), 0.5 * maximum + 0.1 * maximum);
}

}  // namespace
