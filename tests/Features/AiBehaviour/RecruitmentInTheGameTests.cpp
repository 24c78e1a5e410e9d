#include "Features/AiBehaviour/Private/Recruitment.h"

#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/UI/Selectable.h"
#include "Features/AI/AiBrain.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Mansion/MansionRepository.h"
#include "Features/Mansion/MansionTeleportInitCommand.h"
#include "Game/UI/IWorldCanvasElement.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::AiBehaviour {
namespace {

using Enemies::EnemyCore;
using Enemies::EnemySpawnModel;

// A beaten enemy of the recruits' brain near the first district's crew, in the real game.
class RecruitmentInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(60);
        ASSERT_NE(game.Host().Boot(), nullptr);
        ctx = game.Host().Boot()->gameContext;
        mansion = Mansion::MansionRepository::Find(*ctx);
        ASSERT_NE(mansion, nullptr);
        punk = Core::Get(ctx->GetKeyBin<EnemySpawnModel*>(), Core::StringHash("Punk"));
        ASSERT_NE(punk, nullptr);
    }

    // Beats one new recruit and gives back it and its spawner's counts before the fall.
    EnemyCore& Beat() {
        Run("recruit 1 Punk");
        liveBefore = punk->amount - 1;
        savedBefore = punk->data->amount->Value();
        killsBefore = punk->data->dayKillCount->Value();
        return *punk->instances.back();
    }
    void Run(const char* line) { Engine::Console::Current().Execute(line); }
    RecruitmentBar* Bar() {
        const Core::Bin<Game::UI::IWorldCanvasElement*>& elements = ctx->GetBin<Game::UI::IWorldCanvasElement*>();
        for (int32_t i = 0; i < elements.elems.length; ++i)
            if (auto* bar = dynamic_cast<RecruitmentBar*>(elements.elems.data[i]))
                return bar;
        return nullptr;
    }
    bool Alive(const EnemyCore& enemy) {
        const Core::Bin<EnemyCore*>& enemies = ctx->GetBin<EnemyCore*>();
        for (int32_t i = 0; i < enemies.elems.length; ++i)
            if (enemies.elems.data[i] == &enemy && enemy.brain != nullptr)
                return true;
        return false;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    Mansion::MansionModel* mansion = nullptr;
    EnemySpawnModel* punk = nullptr;
    int32_t liveBefore = 0;
    int32_t savedBefore = 0;
    int32_t killsBefore = 0;
};

// It lies a second, offers its bar for five more and joins on its own: one crew member, its group one
// fewer without a kill, and it leaves the world once it is out of the player's reach.
TEST_F(RecruitmentInTheGame, ARecruitJoinsSixSecondsAfterItsFallAndLeavesItsGroupWithoutAKill) {
    Run("mansion level 1");
    EnemyCore& recruit = Beat();
    game.AdvanceSeconds(0.9);
    EXPECT_EQ(Bar(), nullptr) << "still falling";
    game.AdvanceSeconds(0.2);
    ASSERT_NE(Bar(), nullptr);
    game.AdvanceSeconds(4.7);
    EXPECT_EQ(mansion->Amount(), 0) << "the offer still runs";
    EXPECT_TRUE(Alive(recruit));
    game.AdvanceSeconds(0.3);
    EXPECT_EQ(mansion->Amount(), 1);
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(punk->amount, liveBefore);
    EXPECT_EQ(punk->data->amount->Value(), savedBefore - 1);
    EXPECT_EQ(punk->data->dayKillCount->Value(), killsBefore) << "no kill counted";
    game.RunFrames(3);
    EXPECT_FALSE(Alive(recruit)) << "the player is far: it leaves at once";
}

// A tap on the bar recruits at once; a full mansion takes nobody, though the recruit still walks off.
TEST_F(RecruitmentInTheGame, TheBarRecruitsAtOnceAndAFullMansionTakesNobody) {
    Run("mansion level 1");
    Beat();
    game.AdvanceSeconds(1.1);
    RecruitmentBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->btn, nullptr);
    EXPECT_TRUE(bar->btn->Press());
    game.RunFrames(2);
    EXPECT_EQ(mansion->Amount(), 1);

    mansion->data->amount->Value(10);
    EnemyCore& second = Beat();
    game.AdvanceSeconds(6.2);
    EXPECT_EQ(mansion->Amount(), 10);
    EXPECT_FALSE(Alive(second));
}

// Leaving before the recruit joins clears it with its group: its bar goes with it and nobody joins.
TEST_F(RecruitmentInTheGame, ARecruitClearedBeforeItJoinsTakesItsBarAlong) {
    Run("mansion level 1");
    EnemyCore& recruit = Beat();
    game.AdvanceSeconds(1.1);
    ASSERT_NE(Bar(), nullptr);
    Run("teleport 160 160");
    game.AdvanceSeconds(2.0);
    EXPECT_FALSE(Alive(recruit));
    EXPECT_EQ(Bar(), nullptr);
    game.AdvanceSeconds(5.0);
    EXPECT_EQ(mansion->Amount(), 0);
}

// Near the player a recruit walks to the mansion's teleport point; once the player is out of reach it
// leaves the world.
TEST_F(RecruitmentInTheGame, ARecruitNearThePlayerWalksToTheTeleportUntilThePlayerIsFar) {
    const Mansion::MansionTeleportCore* teleport = Mansion::MansionTeleportCore::Find(*ctx);
    ASSERT_NE(teleport, nullptr) << "the city places the mansion's teleport point";
    EnemyCore& recruit = Beat();
    const Engine::Vector3 at = recruit.Position();
    Run(("teleport " + std::to_string(at.x + 2.0f) + " " + std::to_string(at.z)).c_str());
    game.AdvanceSeconds(6.5);
    ASSERT_TRUE(Alive(recruit));
    AI::BrainContext* context = recruit.brain->Find(AI::UnitId(recruit));
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->recruited);
    EXPECT_EQ(recruit.brain->actionNames[static_cast<std::size_t>(context->state)], "RecruitedAction");
    EXPECT_FLOAT_EQ(context->targetPos.x, teleport->Position().x);
    EXPECT_FLOAT_EQ(context->targetPos.z, teleport->Position().z);
    Run("teleport 160 160");
    game.RunFrames(5);
    EXPECT_FALSE(Alive(recruit));
}

}  // namespace
}  // namespace Orvane::Features::AiBehaviour
