#include "Features/AiBehaviour/EnemySpawning.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/TextLabel.h"
#include "Features/AI/AiBrain.h"
#include "Features/AiBehaviour/EnemiesInTheGame.h"
#include "Features/AiBehaviour/Private/SpawnTimerBar.h"
#include "Features/AiBehaviour/TargetMarkers.h"
#include "Features/Character/ITarget.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/UI/HpBarView.h"

namespace Orvane::Features::AiBehaviour {
namespace {

using Enemies::EnemyCore;
using Enemies::EnemySpawnModel;

class EnemySpawningInTheGame : public Tests::EnemiesInTheGame {
protected:
    int32_t Enemies() { return ctx->GetBin<EnemyCore*>().elems.length; }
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

class DeathJournal final : public Enemies::IEnemyDeathListener {
public:
    std::vector<std::string> deaths;
    Engine::Vector3 where{0.0f};
    void OnEnemyDied(Core::GameContext&, EnemyCore& enemy, Enemies::IEnemySpawn* spawn, const std::string& spawnKey,
                     const Engine::Vector3& position) override {
        EXPECT_EQ(enemy.spawn, spawn);
        deaths.push_back(spawnKey);
        where = position;
    }
};

// A killed enemy is announced once, where it fell, and counted on its spawner at once; its body leaves
// the world a moment later.
TEST_F(EnemySpawningInTheGame, AKillIsAnnouncedAndCountedAndTheBodyLeavesLater) {
    game.RunFrames(60);
    DeathJournal journal;
    Core::Add(ctx->GetBin<Enemies::IEnemyDeathListener*>(), &journal);
    EnemySpawnModel& punk = Spawner("Punk");
    ASSERT_EQ(punk.instances.size(), 3u);
    EnemyCore* victim = punk.instances[1];
    victim->health = 0.0;
    game.RunFrames(2);
    EXPECT_EQ(journal.deaths, std::vector<std::string>{"Punk"});
    EXPECT_LT(glm::length(journal.where - victim->Position()), 0.5f) << "where it fell";
    EXPECT_EQ(punk.amount, 2);
    EXPECT_EQ(punk.data->amount->Value(), 2);
    EXPECT_EQ(punk.data->dayKillCount->Value(), 1);
    EXPECT_EQ(punk.instances.size(), 3u) << "the body lies a moment";
    game.AdvanceSeconds(2.5);
    EXPECT_EQ(punk.instances.size(), 2u);
    EXPECT_EQ(Core::IndexOf(ctx->GetBin<EnemyCore*>(), victim), -1);
    EXPECT_EQ(journal.deaths.size(), 1u);
    Core::Remove(ctx->GetBin<Enemies::IEnemyDeathListener*>(), &journal);
}

// A marker follows each target of the player's aim, in the targets' order, and goes with its target.
TEST_F(EnemySpawningInTheGame, TargetMarkersFollowTheAimsTargetsInOrder) {
    game.RunFrames(60);
    EnemySpawnModel& punk = Spawner("Punk");
    ASSERT_EQ(punk.instances.size(), 3u);
    Core::Bin<Character::ITarget*>& targets = ctx->GetBin<Character::ITarget*>();
    const Core::Bin<EnemyTargetView*>& markers = ctx->GetBin<EnemyTargetView*>();
    while (targets.elems.length > 0)
        Core::RemoveAt(targets, targets.elems.length - 1);
    ASSERT_EQ(markers.elems.length, 0);
    EnemyCore* first = punk.instances[0];
    EnemyCore* second = punk.instances[2];
    Core::Add(targets, static_cast<Character::ITarget*>(first));
    Core::Add(targets, static_cast<Character::ITarget*>(second));
    ASSERT_EQ(markers.elems.length, 2);
    game.RunFrames(1);
    for (int32_t i = 0; i < std::min(markers.elems.length, targets.elems.length); ++i) {
        const Character::ITarget* target = targets.elems.data[i];
        ASSERT_NE(target, nullptr);
        EXPECT_LT(glm::length(markers.elems.data[i]->Transform().position() - target->TargetPosition()), 0.1f)
            << i << ": placed before the crowd's step moved the unit on";
    }
    EnemyTargetView* gone = markers.elems.data[0];
    Character::ITarget* const dropped = targets.elems.data[0];
    Core::Remove(targets, dropped);
    EXPECT_EQ(markers.elems.length, targets.elems.length);
    EXPECT_EQ(gone->Transform().position().x, EnemyTargetView::ParkedCoordinate);
}

// A hit flashes the body red and it fades back to the enemy's own colours within 0.18 s.
TEST_F(EnemySpawningInTheGame, AHitFlashesTheBodyRedAndItFadesBack) {
    game.RunFrames(60);
    EnemyCore& enemy = *Spawner("Punk").instances[0];
    std::vector<Engine::ShapeRenderer*> parts;
    enemy.viewRoot->gameObject().GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    std::vector<Engine::Color> dressed;
    for (const Engine::ShapeRenderer* part : parts)
        dressed.push_back(part->color);
    enemy.lastReceivedDamageTime = static_cast<float>(Engine::Time::time());
    game.RunFrames(1);
    int reddened = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->color.r, dressed[i].r) << "red stays";
        reddened += parts[i]->color.g < dressed[i].g || parts[i]->color.b < dressed[i].b ? 1 : 0;
    }
    EXPECT_GT(reddened, 0);
    game.AdvanceSeconds(0.2);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->color, dressed[i]) << "part " << i;
}

// The boss stands guarded by the Punk crew: its bar counts the crew, and flashes the message to beat them
// first for half a second after a hit.
TEST_F(EnemySpawningInTheGame, AGuardedBossCountsItsGuardsAndFlashesItsMessageAfterAHit) {
    game.RunFrames(60);
    Engine::Console::Current().Execute("teleport 20 20");
    game.RunFrames(60);
    EnemySpawnModel& boss = Spawner("Punk_boss");
    ASSERT_EQ(boss.instances.size(), 1u);
    EnemyCore& enemy = *boss.instances[0];
    EXPECT_EQ(enemy.guardsSpawnerCount, Spawner("Punk").amount);
    EXPECT_GT(enemy.guardsSpawnerCount, 0);
    EXPECT_FALSE(enemy.GuardsDefeated());
    auto* bar = dynamic_cast<UI::HpBarView*>(enemy.hpBarView.Get());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->guardsBar, nullptr);
    ASSERT_NE(bar->guardsBar->defeatGuardsMessage, nullptr);
    enemy.lastReceivedDamageTime = static_cast<float>(Engine::Time::time());
    game.RunFrames(1);
    EXPECT_TRUE(bar->guardsBar->defeatGuardsMessage->activeSelf());
    game.AdvanceSeconds(0.6);
    EXPECT_FALSE(bar->guardsBar->defeatGuardsMessage->activeSelf());
}

// An empty spawner on screen shows the seconds to its next enemy, and to the daily reset only when its
// cooldown grows with the day's kills; the bar goes once the spawner has an enemy again.
TEST_F(EnemySpawningInTheGame, AnEmptySpawnerOnScreenShowsItsCountdownsUntilItsEnemyIsBack) {
    game.RunFrames(60);
    Engine::Console::Current().Execute("teleport 20 20");
    game.RunFrames(60);
    EnemySpawnModel& boss = Spawner("Punk_boss");
    ASSERT_EQ(boss.instances.size(), 1u);
    for (const int64_t increment : {int64_t{600}, int64_t{0}}) {
        boss.staticData->cooldownDailyKillIncrement = increment;
        EnemyCore* enemy = boss.instances[0];
        boss.RemoveUnit(Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow()));
        Core::ExecuteImmediate(*ctx, Enemies::DestroyEnemyCommand{{}, enemy});
        game.RunFrames(2);
        ASSERT_TRUE(boss.shownTimer);
        auto* bar = dynamic_cast<EnemySpawnTimerBar*>(boss.timerView.Get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->title->text(), "Next spawn in");
        EXPECT_EQ(bar->text->text(), Core::FloatExtension::TimeString(boss.timer.Value()));
        EXPECT_GT(boss.timer.Value(), 0);
        EXPECT_EQ(bar->resetTimerText->gameObject().activeSelf(), increment > 0) << increment;
        EXPECT_EQ(bar->resetTitle->gameObject().activeSelf(), increment > 0) << increment;

        // Back a cooldown later.
        Engine::Console::Current().Execute("set addSeconds 100000");
        game.RunFrames(2);
        ASSERT_EQ(boss.instances.size(), 1u);
        EXPECT_FALSE(boss.shownTimer);
        EXPECT_EQ(boss.timerView.Get(), nullptr);
        Engine::Console::Current().Execute("set addSeconds 0");
    }
}

}  // namespace
}  // namespace Orvane::Features::AiBehaviour
