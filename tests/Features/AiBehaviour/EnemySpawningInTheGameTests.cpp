#include "Features/AiBehaviour/EnemySpawning.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Features/AI/AiBrain.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/HpBarView.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::AiBehaviour {
namespace {

using Enemies::EnemyCore;
using Enemies::EnemySpawnModel;

class EnemySpawningInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.RunFrames(2);
        ASSERT_NE(game.Host().Boot(), nullptr);
        ctx = game.Host().Boot()->gameContext;
    }

    EnemySpawnModel& Spawner(const char* key) {
        return *Core::Get(ctx->GetKeyBin<EnemySpawnModel*>(), Core::StringHash(key));
    }
    int32_t Enemies() { return ctx->GetBin<EnemyCore*>().elems.length; }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
};

// Spawning is spread over frames, and every enemy that lands on walkable ground stands on the mesh, the
// pool's first ten (made ahead) as much as those made later.
TEST_F(EnemySpawningInTheGame, NearSpawnersPutOutOneEnemyAFrameEachOnTheMesh) {
    int32_t before = Enemies();
    for (int frame = 0; frame < 40; ++frame) {
        game.RunFrames(1);
        EXPECT_LE(Enemies(), before + 1) << "frame " << frame;
        before = Enemies();
    }
    ASSERT_GT(Enemies(), 10);
    const Core::Bin<EnemyCore*>& enemies = ctx->GetBin<EnemyCore*>();
    for (int32_t i = 0; i < enemies.elems.length; ++i) {
        const Engine::NavMeshAgent* agent = enemies.elems.data[i]->agent.Get();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->isOnNavMesh()) << "enemy " << i + 1 << " of " << enemies.elems.data[i]->spawnKey;
        EXPECT_NE(enemies.elems.data[i]->brain, nullptr);
    }
}

// Leaving destroys a half-killed group without a kill; coming back brings the rest at once.
TEST_F(EnemySpawningInTheGame, AFarSpawnerIsClearedAndItsEnemiesReturnWithoutCooldown) {
    game.RunFrames(60);
    EnemySpawnModel& punk = Spawner("Punk");
    ASSERT_EQ(punk.amount, 3);
    punk.RemoveUnit(punk.data->lastSpawn->Value());  // one of them killed
    ASSERT_EQ(punk.data->amount->Value(), 2);
    const int64_t lastSpawn = punk.data->lastSpawn->Value();
    Engine::Console::Current().Execute("teleport 160 160");
    game.RunFrames(120);
    EXPECT_EQ(punk.amount, 0);
    EXPECT_TRUE(punk.instances.empty());
    EXPECT_EQ(punk.data->amount->Value(), 2) << "leaving is no kill";
    EXPECT_EQ(punk.data->lastSpawn->Value(), lastSpawn);
    Engine::Console::Current().Execute("teleport -18 18");
    game.RunFrames(120);
    EXPECT_EQ(punk.amount, 2);
    EXPECT_EQ(punk.instances.size(), 2u);
}

// The money row shows the kill's money times the player's drop bonus; a bare-handed enemy hits with its
// own damage whatever the pooled core held, and a returned core holds none.
TEST_F(EnemySpawningInTheGame, HealthBarsShowTheBonusMoneyAndPooledCoresCarryNoOldDamage) {
    game.RunFrames(60);
    Character::CharacterCore* player = ctx->GetBin<Character::CharacterCore*>().elems.data[0];
    Core::Stat* bonus = nullptr;
    ASSERT_TRUE(Core::TryGetValue(*player->stats, static_cast<int32_t>(Core::StatType::AdditionalDropMultiplier), bonus));
    bonus->baseValue = 0.5;
    bonus->SetDirty();

    EnemySpawnModel& punk = Spawner("Punk");
    Enemies::SpawnEnemyCommand command = BuildSpawnCommand(*ctx, punk);
    ++punk.amount;
    Core::ExecuteImmediate(*ctx, command);
    EnemyCore* armed = punk.instances.back();
    auto* bar = dynamic_cast<UI::HpBarView*>(armed->hpBarView.Get());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->costViews.count("Money"), 1u);
    EXPECT_DOUBLE_EQ(bar->costViews["Money"]->amount, 15.0);
    EXPECT_DOUBLE_EQ(armed->damage, punk.stats.Get(Core::StatType::Damage).Value());

    Core::ExecuteImmediate(*ctx, Enemies::DestroyEnemyCommand{{}, armed});
    EXPECT_EQ(armed->damage, 0.0);
    EXPECT_EQ(armed->hpBarView.Get(), nullptr);
    command.weapon = nullptr;
    command.gun.clear();
    command.damage = 3.0;
    Core::ExecuteImmediate(*ctx, command);
    EXPECT_EQ(punk.instances.back(), armed) << "the pool hands the same core out again";
    EXPECT_DOUBLE_EQ(armed->damage, 3.0);
}

}  // namespace
}  // namespace Orvane::Features::AiBehaviour
