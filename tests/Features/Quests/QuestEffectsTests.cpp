/*
 * Boots the whole game in a test harness and checks that quest rewards reach the models they open:
 * gates, the gym and the advanced training. One test takes a quest step through its start, its
 * replay and its end; the other grants a quest's reward list directly. Both then read the result
 * from repositories found in the booted game's context.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Quests/QuestRepository.h"
#include "Features/Quests/QuestRewards.h"
#include "Features/Training/TrainingRepository.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Quests {
namespace {

class QuestEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        gates = ctx->Find<Gates::GatesRepository>();
        gym = ctx->Find<Training::TrainingRepository>()->First();
        advanced = ctx->Find<ExpensiveTraining::ExpensiveTrainingRepository>()->Model();
        ASSERT_TRUE(gates != nullptr && gym != nullptr && advanced != nullptr);
        // The gym has to start out unavailable, or the later checks that a reward made it
        // available would prove nothing.
        ASSERT_FALSE(gym->IsAvailable());
    }

    Tests::GameHarness game;
    // These pointers are borrowed from the booted game and looked up again in each SetUp, because
    // gtest builds a new fixture for every test.
    Core::GameContext* ctx = nullptr;
    Gates::GatesRepository* gates = nullptr;
    Training::TrainingModel* gym = nullptr;
    ExpensiveTraining::ExpensiveTrainingModel* advanced = nullptr;
};

// The rewarding effects act when their step ends: as temporary effects once, at the end; as persistent
// effects (applied at the end and at every start-up) never.
TEST_F(QuestEffectsTest, RewardEffectsGiveWhenTheirStepEndsAndNeverAtItsStartOrAReplay) {
    QuestStep step;
    auto gate = std::make_unique<GiveGateEffectOnEnd>();
    gate->reward.key = "Gates_1";
    step.temporaryEffects.push_back(std::move(gate));
    step.temporaryEffects.push_back(std::make_unique<GiveTrainingEffectOnEnd>());
    // Gates_0 is rewarded only through the persistent list, so its own key shows whether that path
    // gave anything.
    auto replayed = std::make_unique<GiveGateEffectOnEnd>();
    replayed->reward.key = "Gates_0";
    step.persistentEffects.push_back(std::move(replayed));

    step.AddTempEffects(*ctx);
    step.Effect(*ctx);
    EXPECT_FALSE(gates->Find("Gates_1")->IsOpen());
    EXPECT_FALSE(gym->IsAvailable());
    step.RemoveTempEffect(*ctx);
    EXPECT_TRUE(gates->Find("Gates_1")->IsOpen());
    EXPECT_TRUE(gym->IsAvailable());
    EXPECT_FALSE(gates->Find("Gates_0")->IsOpen());
}

TEST_F(QuestEffectsTest, TheFirstQuestOpensTheFirstGateAndOffersBothTrainings) {
    QuestStaticData first;
    first.key = "Quest1";
    first.reward = Quest1Reward();
    QuestModel* quest = ctx->Find<QuestRepository>()->Create(*ctx, first);
    ASSERT_NE(quest, nullptr);
    quest->GrantReward(*ctx);
    EXPECT_TRUE(gates->Find("Gates_0")->IsOpen());
    EXPECT_TRUE(gym->IsAvailable());
    EXPECT_TRUE(advanced->IsAvailable());

    // An alternative list, even an empty one, is granted in its place.
    QuestStaticData other;
    other.key = "QuestWithNothing";
    other.reward = Quest1Reward();
    // Gates_0 is already open from the first quest, so this reward is pointed at Gates_2, whose
    // staying shut shows that the normal list was passed over.
    other.reward.front()->Key("Gates_2");
    other.alternativeReward.emplace();
    ctx->Find<QuestRepository>()->Create(*ctx, other)->GrantReward(*ctx);
    EXPECT_FALSE(gates->Find("Gates_2")->IsOpen());
}

}  // namespace
}  // namespace Orvane::Features::Quests
