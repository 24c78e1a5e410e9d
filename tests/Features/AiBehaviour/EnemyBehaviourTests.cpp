/*
 * Checks the parts that make up an enemy's behaviour one at a time, without booting the game:
 * solvers that score possible actions, sensors that write into the brain's context or the enemy,
 * the steering field and two upkeep systems. The fixture builds one enemy whose group is a plain
 * GroupSpawn, and tests set the group's mood through that object. Score runs a solver on the enemy
 * for a given player distance, while sensors and systems are stepped by hand. The closest-enemy
 * distance in the context is squared; positions and reaches are in metres.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Core/Context/KeyBin.h"
#include "Core/GameData/SpawnDataModel.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Time.h"
#include "Features/AI/AiBrain.h"
#include "Features/AiBehaviour/EnemyUpkeep.h"
#include "Features/AiBehaviour/Private/EnemyActions.h"
#include "Features/AiBehaviour/Private/EnemySensors.h"
#include "Features/AiBehaviour/Private/EnemySolvers.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Game/StatusEffectStaticData.h"
#include "Game/StatusEffectsContainer.h"
#include "Support/CombatUnits.h"

namespace Orvane::Features::AiBehaviour {
namespace {

using Core::StatType;
using Enemies::EnemyCore;

class GroupSpawn final : public Enemies::IEnemySpawn {
public:
    // Three enemies at five seconds each give the 15 s of the aggression test.
    int32_t amount = 3;
    bool aggressive = false;
    float aggressionTime = 0.0f;
    int32_t Amount() const override { return amount; }
    bool Aggressive() const override { return aggressive; }
    void Aggressive(bool value) override { aggressive = value; }
    float AggressionTime() const override { return aggressionTime; }
    void AggressionTime(float seconds) override { aggressionTime = seconds; }
};

// A ranged street enemy 10 m of reach at the origin, and the player somewhere.
class EnemyBehaviourTest : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        sheet.Set(StatType::AttackRange, 10.0);
        sheet.Set(StatType::AttackRate, 1.0);
        sheet.Set(StatType::AdditionalAttackSpeed, 1.0);
        sheet.Set(StatType::Health, 100.0);
        sheet.Set(StatType::Damage, 5.0);
        enemy = Enemy(sheet, 100.0, {0.0f, 0.0f, 0.0f});
        // The enemy holds only a pointer, so a test that changes spawn changes what the enemy sees
        // at once.
        enemy->spawn = &spawn;
        enemy->chaseShootingDistanceMult = 1.07f;
        enemy->shootingDistance = 10.0;
        enemy->awareRadius = 12.0;
        // Far enough back that the fire rate doesn't hold back a shot.
        enemy->lastShot = -100.0;
        Core::Add(ctx.GetBin<Features::Character::CharacterCore*>(), character);
    }

    template <class S>
    float Score(float closestEnemyDistance) {
        S solver;
        solver.Init(ctx);
        // This is a squared distance: 114.49 stands for 10.7 m.
        context.closestEnemyDistance = closestEnemyDistance;
        enemy->position = enemy->Position();
        return solver.Solve(*enemy, context, ctx);
    }

    void Stun() {
        auto model = std::make_unique<Game::StatusEffectModel>();
        stunData.key = "stun";
        stunData.effect = Game::StatusEffectType::Stun;
        // The model points at this data, which is therefore a fixture member and not a local of
        // Stun.
        model->staticData = &stunData;
        enemy->statuses.Apply(std::move(model));
    }

    Tests::StatSheet sheet;
    GroupSpawn spawn;
    EnemyCore* enemy = nullptr;
    AI::BrainContext context;
    Game::StatusEffectStaticData stunData;
};

// Shooting and chasing meet at the widened reach: (10 × 1.07)² = 114.49.
TEST_F(EnemyBehaviourTest, AnAggressiveRangedEnemyShootsInsideItsWidenedReachAndChasesBeyondIt) {
    spawn.aggressive = true;
    spawn.aggressionTime = 5.0f;
    struct Case {
        float distance;
        float shoot;
        float chase;
    };
    // 114.4 and 114.6 lie just either side of 114.49, so exactly one of the two solvers scores at
    // each.
    for (const Case& c : {Case{114.4f, 1.0f, 0.0f}, Case{114.6f, 0.0f, 1.0f}, Case{50.0f, 1.0f, 0.0f}}) {
        EXPECT_EQ(Score<ShootSolver>(c.distance), c.shoot) << c.distance;
        EXPECT_EQ(Score<ChasePlayerSolver>(c.distance), c.chase) << c.distance;
    }
    // The aggression time is still 5 s, so the flag alone brings the score to zero.
    spawn.aggressive = false;
    EXPECT_EQ(Score<ShootSolver>(50.0f), 0.0f) << "a calm enemy does not shoot";
}

TEST_F(EnemyBehaviourTest, AStunOutscoresEverythingAndStopsTheAttacksWhileAReloadOutscoresTheRest) {
    spawn.aggressive = true;
    spawn.aggressionTime = 5.0f;
    // An empty magazine out of eight calls for a reload, which scores 200 and so ranks below the
    // stun's 999.
    enemy->bullets = 0;
    sheet.Set(StatType::Ammunition, 8.0);
    EXPECT_EQ(Score<ReloadSolver>(50.0f), 200.0f);
    EXPECT_EQ(Score<StunSolver>(50.0f), 0.0f);
    Stun();
    EXPECT_EQ(Score<StunSolver>(50.0f), 999.0f);
    EXPECT_EQ(Score<ShootSolver>(50.0f), 0.0f);
    EXPECT_EQ(Score<AttackClosestNPCSolver>(50.0f), 0.0f);
    // Endless ammunition needs no reload unless one is running.
    sheet.Set(StatType::Ammunition, -1.0);
    EXPECT_EQ(Score<ReloadSolver>(50.0f), 0.0f);
    enemy->isReload = true;
    EXPECT_EQ(Score<ReloadSolver>(50.0f), 200.0f);
    // The stun is still applied, so it is the lack of health that turns its score to zero.
    enemy->health = 0.0;
    EXPECT_EQ(Score<StunSolver>(50.0f), 0.0f) << "the dead are not stunned";
    EXPECT_EQ(Score<DeathSolver>(50.0f), 100.0f);
}

// A group of three stays roused for 15 s after the one that noticed the player; far from home, a hit
// starts nothing.
TEST_F(EnemyBehaviourTest, NoticingThePlayerNearHomeRousesTheGroupForFiveSecondsAnEnemy) {
    AggressionSensor sensor;
    sensor.Init(ctx);
    enemy->position = {0.0f, 0.0f, 0.0f};
    context.spawnPos = {0.0f, 0.0f, 0.0f};
    context.health = 100.0;
    context.closestEnemyDistance = 143.0f;  // inside 12²
    sensor.Process(*enemy, context, 0.1f);
    EXPECT_FLOAT_EQ(spawn.aggressionTime, 15.0f);
    EXPECT_TRUE(spawn.aggressive);
    // The player stays inside the radius for these 149 steps, yet the time still runs down:
    // together with the far step that follows, 150 steps of 0.1 s use up the 15 s.
    for (int i = 0; i < 149; ++i)
        sensor.Process(*enemy, context, 0.1f);
    context.closestEnemyDistance = 1000.0f;
    sensor.Process(*enemy, context, 0.1f);
    EXPECT_FALSE(spawn.aggressive) << "15 s after the last refresh";

    // Hurt out of sight: roused near home, not when dragged beyond √250 of it.
    enemy->health = 90.0;
    sensor.Process(*enemy, context, 0.1f);
    EXPECT_TRUE(spawn.aggressive);
    spawn.aggressionTime = 0.0f;
    spawn.aggressive = false;
    // 16² = 256 is beyond 250, and the fresh loss of health below leaves distance as the only
    // reason to stay calm.
    enemy->position = {16.0f, 0.0f, 0.0f};
    enemy->health = 80.0;
    sensor.Process(*enemy, context, 0.1f);
    EXPECT_FALSE(spawn.aggressive);
}

TEST_F(EnemyBehaviourTest, ACalmEnemyRegainsATenthOfItsHealthASecondUpToItsMaximum) {
    EnemyRegenSensor sensor;
    enemy->health = 50.0;
    sensor.Process(*enemy, context, 1.0f);
    EXPECT_NEAR(enemy->health, 60.0, 1e-9);
    for (int i = 0; i < 6; ++i)
        sensor.Process(*enemy, context, 1.0f);
    // Six more steps of 10 would reach 120; the maximum of 100 holds.
    EXPECT_DOUBLE_EQ(enemy->health, 100.0);
    enemy->health = 50.0;
    spawn.aggressive = true;
    sensor.Process(*enemy, context, 1.0f);
    EXPECT_DOUBLE_EQ(enemy->health, 50.0) << "not while fighting";
}

// While the player is dead or driving, the aim and cover pieces neither throw nor act.
TEST_F(EnemyBehaviourTest, WithoutAPlayerHidingScoresNothingAndAimingEnds) {
    Core::Clear(ctx.GetBin<Features::Character::CharacterCore*>());
    EXPECT_EQ(Score<HideSolver>(50.0f), 0.0f);
    // Aggressive, so that the zero below comes from the missing player and not from a calm mood.
    spawn.aggressive = true;
    EXPECT_EQ(Score<FindBestPositionSolver>(50.0f), 0.0f);
    AimAction aim;
    // True reports the action as finished, so an enemy doesn't keep aiming at nobody.
    EXPECT_TRUE(aim.Run(ctx, *enemy, context, 0.016f));
    ClosestEnemySensor sensor;
    sensor.Init(ctx);
    sensor.Process(*enemy, context, 0.016f);
    // With no player the sensor writes the largest float, far outside the aware radius, and so the
    // awareness score below is zero.
    EXPECT_EQ(context.closestEnemyDistance, std::numeric_limits<float>::max());
    EXPECT_EQ(Score<AwareOfPlayerSolver>(context.closestEnemyDistance), 0.0f);
}

// Two enemies on one spot: the second steps away from the first rather than stand in its fire.
TEST_F(EnemyBehaviourTest, ThePotentialFieldSpreadsEnemiesAtAboutTheirShootingDistance) {
    EnemyCore* other = Enemy(sheet, 100.0, {0.0f, 0.0f, 0.0f});
    other->shootingDistance = 10.0;
    enemy->position = {0.0f, 0.0f, 0.0f};
    other->position = {0.0f, 0.0f, 0.0f};
    // The field finds neighbours through this bin, so both enemies have to be in it for the spot
    // to count as crowded.
    Core::Add(ctx.GetBin<EnemyCore*>(), enemy);
    Core::Add(ctx.GetBin<EnemyCore*>(), other);
    const Engine::Vector3 player{0.0f, 0.0f, 30.0f};
    const Engine::Vector3 alone = BestFieldPoint(ctx, *enemy, player);
    EXPECT_GT(HorizontalSqr(alone, {0.0f, 0.0f, 0.0f}), 1.0f) << "it leaves the crowded spot";
    EXPECT_LT(alone.z, 0.1f + 10.0f) << "and heads for the player";
    EXPECT_GT(alone.z, 0.0f);

    // The player on the unit: inside the shooting radius every point costs the same but for crowding.
    Core::Clear(ctx.GetBin<EnemyCore*>());
    const Engine::Vector3 stay = BestFieldPoint(ctx, *enemy, {0.0f, 0.0f, 0.0f});
    // With equal costs the present position must win, or an enemy already in range would wander.
    EXPECT_EQ(stay, enemy->position);
}

TEST_F(EnemyBehaviourTest, CalmEnemiesBeyondSevenMetresAreFrozenUnlessTheirGroupFights) {
    auto* body = enemy->gameObject().AddComponent<Engine::Rigidbody>();
    Core::Add(ctx.GetBin<EnemyCore*>(), enemy);
    EnemyCullingSystem culling;
    culling.OnAwake(ctx);
    struct Case {
        float metres;
        float aggression;
        bool kinematic;
    };
    // The first and last case differ only in aggression time, which is enough to keep a distant
    // body moving.
    for (const Case& c : {Case{8.0f, 0.0f, true}, Case{7.0f, 0.0f, false}, Case{8.0f, 3.0f, false}}) {
        enemy->position = {c.metres, 0.0f, 0.0f};
        spawn.aggressionTime = c.aggression;
        culling.OnUpdate({});
        EXPECT_EQ(body->isKinematic, c.kinematic) << c.metres << " m, aggression " << c.aggression;
    }
}

TEST_F(EnemyBehaviourTest, AGuardedEnemyStaysProtectedUntilItsGuardSpawnersAreEmpty) {
    std::vector<std::unique_ptr<Enemies::EnemySpawnModel>> guards;
    for (const char* key : {"GuardA", "GuardB"}) {
        // The bin keeps bare pointers; separate allocations keep them valid while the vector
        // grows.
        guards.push_back(std::make_unique<Enemies::EnemySpawnModel>());
        Core::Add(ctx.GetKeyBin<Enemies::EnemySpawnModel*>(), Core::StringHash(key), guards.back().get());
    }
    guards[0]->amount = 2;
    // Nobody has no spawner under its key and adds nothing to the count: 2 from GuardA, 0 from
    // GuardB.
    enemy->guardsSpawners = std::vector<std::string>{"GuardA", "GuardB", "Nobody"};
    Core::Add(ctx.GetBin<EnemyCore*>(), enemy);
    EnemyGuardingCheckSystem check;
    check.OnAwake(ctx);
    check.OnUpdate({});
    EXPECT_EQ(enemy->guardsSpawnerCount, 2);
    EXPECT_FALSE(enemy->GuardsDefeated());
    guards[0]->amount = 0;
    check.OnUpdate({});
    EXPECT_EQ(enemy->guardsSpawnerCount, 0);
    EXPECT_TRUE(enemy->GuardsDefeated());
}

}  // namespace
}  // namespace Orvane::Features::AiBehaviour
