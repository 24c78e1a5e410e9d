// Projectiles in the booted game with the shipped data: the real pools, templates, camera and systems.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/Private/BulletSystems.h"
#include "Features/Shooting/Private/TrainingDummy.h"
#include "Features/Shooting/ShotCommands.h"
#include "Features/SlowMotion/SlowMotionSubsystem.h"
#include "Features/Weapons/WeaponBehaviour.h"
#include "Support/CombatUnits.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Shooting {
namespace {

using Character::CharacterCore;
using Engine::Vector3;
using Game::TrajectoryType;

// Boots the whole game and fires through it. A test builds a command with Shot, hands it to Launch
// and steps frames with Fly. The bin of bullet views tells what is still in the air, and the hit
// counter of the shot log tells what landed.
class BootedRange : public ::testing::Test {
protected:
    // The second of running comes before the lookup because the first character is read from its
    // bin with no check for an empty one. The position is taken once here, so targets and muzzles
    // stay relative to this spot even if the character moves later.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        character = ctx->GetBin<CharacterCore*>().elems.data[0];
        at = character->Position();
        // Only the shots of the test land: the character's own aim holds its fire.
        character->DisallowAutoAttack = true;
    }

    Enemies::EnemyCore& Dummy(Vector3 offset) { return *TrainingDummy::Spawn(*ctx, at + offset)->unit; }

    // The muzzle sits one unit above the character's spot and the direction is the unit vector
    // from there to the target point. A target point equal to the muzzle would have no direction
    // to normalize. The travel limit of 100 is the range of 10 squared, so a test that changes the
    // range has to change both.
    SpawnBulletCommand Shot(Character::UnitCore& target, TrajectoryType trajectory) {
        SpawnBulletCommand command;
        command.key = "Bullet_Default";
        command.position = at + Vector3(0.0f, 1.0f, 0.0f);
        command.targetPosition = target.TargetPosition();
        command.direction = glm::normalize(command.targetPosition - command.position);
        command.speed = 20.0f;
        command.gravity = 9.8f;
        command.range = 10.0;
        command.maxTravelDistance = 100.0;
        command.source = character;
        command.target = &target;
        command.collisionLayer = character->hitMask;
        command.trajectoryType = trajectory;
        command.impactKey = "Impact_Default";
        // Every shot its own, so the per-shot cap never holds one back.
        command.shotIndex = ++shots;
        return command;
    }

    // Spawned in the next frame's step.
    void Launch(const SpawnBulletCommand& command) {
        Core::Execute(*ctx, command);
        game.RunFrames(1);
    }

    int32_t InFlight() { return ctx->GetBin<BulletView*>().elems.length; }
    // A running total that is not reset here, so a test takes a copy before the shot and compares
    // with that.
    int64_t Hits() { return ctx->Get<ShotLog>()->hits; }

    // Frames until nothing flies (at most `limit`).
    int Fly(int limit = 240) {
        // A bullet that never lands makes this return the limit itself. Callers therefore compare
        // with a number below the limit, such as 120 against the default 240, to tell a landing
        // from a timeout.
        int frames = 0;
        while (InFlight() > 0 && frames < limit) {
            game.RunFrames(1);
            ++frames;
        }
        return frames;
    }

    Tests::GameHarness game;
    // The first shot built by Shot gets index 1001, well away from the index 1 that the rocket
    // test sets by hand.
    int64_t shots = 1000;
    Core::GameContext* ctx = nullptr;
    CharacterCore* character = nullptr;
    Vector3 at{0.0f};
};

TEST_F(BootedRange, EveryTrajectoryArrivesAtItsTargetAndHitsIt) {
    Enemies::EnemyCore& dummy = Dummy({0.0f, 0.0f, 4.0f});
    for (const TrajectoryType trajectory :
         {TrajectoryType::Forward, TrajectoryType::Throw, TrajectoryType::ThrowBouncy}) {
        SCOPED_TRACE(static_cast<int>(trajectory));
        const int64_t hits = Hits();
        // Both baselines are taken again on each pass because one dummy serves all three
        // trajectories. The later comparison is strict, so writing the same damage again would not
        // pass.
        const double damage = dummy.LastAttackDamage;
        Launch(Shot(dummy, trajectory));
        ASSERT_EQ(InFlight(), 1);
        const int frames = Fly();
        EXPECT_LT(frames, 120);
        EXPECT_EQ(Hits(), hits + 1);
        // The hit is already counted at this point, while the damage on the unit is read one frame
        // later.
        game.RunFrames(1);
        EXPECT_GT(dummy.LastAttackDamage, damage);
    }
    // Closer than two steps: there on the first step.
    Enemies::EnemyCore& close = Dummy({2.0f, 0.0f, 0.0f});
    SpawnBulletCommand quick = Shot(close, TrajectoryType::Forward);
    // In a step of 1/60 second this speed covers about 1.67 units, so the 2 units of ground to the
    // target are less than two steps.
    quick.speed = 100.0f;
    const int64_t hits = Hits();
    Core::Execute(*ctx, quick);
    game.RunFrames(1);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_EQ(Hits(), hits + 1);
}

TEST_F(BootedRange, AHeadshotFliesTwiceAsFastAsItsOwnBulletAndSlowsTime) {
    Enemies::EnemyCore& dummy = Dummy({0.0f, 0.0f, 4.0f});
    Tests::StatSheet sheet;
    // A chance above 1, so that the headshot does not hang on a roll.
    sheet.Set(Core::StatType::HeadshotChance, 2.0);
    Engine::GameObject* shooter = Engine::GameObject::Create("Sharpshooter");
    auto* source = shooter->AddComponent<Enemies::EnemyCore>();
    // The component points into a sheet on this function's stack, which is why the shooter is
    // destroyed at the end, before the sheet goes out of scope.
    source->stats = &sheet.map;
    SpawnBulletCommand shot = Shot(dummy, TrajectoryType::Forward);
    shot.source = source;
    SpawnBulletSubsystem runner;
    // Run is called directly and no frame follows it, so the new bullet and the slow motion
    // command can be read before the game's own systems get to them.
    runner.Run(shot, *ctx);
    const auto& bullets = ctx->GetBin<BulletView*>().elems;
    ASSERT_EQ(bullets.length, 1);
    const BulletView& bullet = *bullets.data[0];
    EXPECT_EQ(bullet.key, "SpecialBullet");
    // Twice the 20 that Shot puts into the command.
    EXPECT_FLOAT_EQ(bullet.speed, 40.0f);
    EXPECT_EQ(bullet.impactKey, "ExplosionMini");
    EXPECT_TRUE(bullet.isHeadshot);
    const auto& slow = ctx->GetBin<SlowMotion::StartSlowMotionCommand>().elems;
    ASSERT_EQ(slow.length, 1);
    EXPECT_FLOAT_EQ(slow.data[0].exitDuration, 1.0f) << "4 units away";
    EXPECT_FLOAT_EQ(slow.data[0].targetScale, 0.02f);
    // The bullet lands before its source is destroyed.
    Fly();
    Engine::DestroyImmediate(shooter);
}

TEST_F(BootedRange, AFollowingShotAtAUnitFarOffScreenHitsItAtOnce) {
    Enemies::EnemyCore& far = Dummy({0.0f, 0.0f, 300.0f});
    SpawnBulletCommand shot = Shot(far, TrajectoryType::Forward);
    shot.autoTarget = true;
    shot.range = 400.0;
    // The limit is compared as a square: 300 units away is 90000, within 160000. The 100 set by
    // Shot would end the flight after 10 units.
    shot.maxTravelDistance = 400.0 * 400.0;
    const int64_t hits = Hits();
    Launch(shot);
    // Far sooner than the 15 seconds the flight would take: it ends as it leaves the screen.
    EXPECT_LT(Fly(600), 300);
    EXPECT_EQ(Hits(), hits + 1);
    // Not following: off the screen it is simply gone.
    shot.autoTarget = false;
    // The command is reused, so it needs a fresh index. With the old one the per-shot cap could
    // hold the hit back, and the unchanged count would say nothing about leaving the screen.
    shot.shotIndex = ++shots;
    Launch(shot);
    EXPECT_LT(Fly(600), 300);
    EXPECT_EQ(Hits(), hits + 1);
}

TEST_F(BootedRange, AMissileThrowsShardsAndADelayedOneWaitsWithItsBlackHoleAndZone) {
    Enemies::EnemyCore& dummy = Dummy({0.0f, 0.0f, 5.0f});
    SpawnBulletCommand rocket = Shot(dummy, TrajectoryType::Forward);
    rocket.missile = true;
    rocket.radius = 1.0f;
    rocket.shardsCount = 3;
    rocket.shotIndex = 1;
    Launch(rocket);
    EXPECT_EQ(ctx->GetBin<MissileZoneView*>().elems.length, 1) << "a marker under the missile";
    // Steps until the missile has given way to its shards. The check for an empty sky comes first,
    // as the loop reads element 0.
    while (InFlight() > 0 && !ctx->GetBin<BulletView*>().elems.data[0]->isShard)
        game.RunFrames(1);
    game.RunFrames(2);
    const auto& flying = ctx->GetBin<BulletView*>().elems;
    ASSERT_EQ(flying.length, 3);
    for (int32_t i = 0; i < flying.length; ++i) {
        const BulletView& shard = *flying.data[i];
        EXPECT_TRUE(shard.isShard);
        EXPECT_EQ(shard.trajectoryType, TrajectoryType::Throw);
        EXPECT_FLOAT_EQ(shard.radius, 1.0f);
        // Measured on the ground: the height is left out, so each shard comes down at most 5 units
        // from where it started.
        EXPECT_LE(
            std::hypot(shard.targetPosition.x - shard.StartPos.x, shard.targetPosition.z - shard.StartPos.z),
            5.0f);
    }
    Fly();
    game.RunFrames(2);
    EXPECT_EQ(ctx->GetBin<MissileZoneView*>().elems.length, 0);

    // The zone's data is read from the weapon and not from the command. It is set after the first
    // rocket, so that one leaves no zone to be counted below.
    character->Weapon.damageZoneStaticData.key = "Embers";
    character->Weapon.damageZoneStaticData.damagePercent = 0.5f;
    SpawnBulletCommand hole = Shot(dummy, TrajectoryType::Forward);
    hole.key = "BlackHole";
    hole.missile = true;
    hole.radius = 3.0f;
    hole.delayedDetonation = 0.5f;
    Launch(hole);
    // Ends although the missile has not gone off: on arrival it moves from the bin of flying
    // bullets to the bin of waiting missiles.
    const int holeFrames = Fly();
    EXPECT_LT(holeFrames, 120);
    const auto& waiting = ctx->GetBin<BulletMissileData>().elems;
    ASSERT_EQ(waiting.length, 1);
    // The pointer is kept past the detonation. That works because the view goes back to its pool
    // and is not destroyed, so its state can still be read at the end.
    BulletView* missile = waiting.data[0].elemView.Get();
    ASSERT_NE(missile, nullptr);
    EXPECT_TRUE(missile->missileChargeObject->activeSelf());
    EXPECT_TRUE(missile->gravitation->initialized);
    ASSERT_EQ(ctx->GetBin<DamageZoneData>().elems.length, 1);
    EXPECT_NEAR(ctx->GetBin<DamageZoneData>().elems.data[0].lifetime, 0.5f, 0.05f);
    const int64_t hits = Hits();
    // Longer than the delay of 0.5 seconds, so the detonation falls inside this stretch.
    game.AdvanceSeconds(0.6);
    EXPECT_EQ(waiting.length, 0);
    EXPECT_GT(Hits(), hits);
    EXPECT_FALSE(missile->gravitation->initialized);
    EXPECT_FALSE(missile->missileChargeObject->activeSelf());
    EXPECT_TRUE(missile->IsPooledIdle());
}

TEST_F(BootedRange, AVolleysEffectsGoBackToTheirPoolsWhenTheirParticlesStop) {
    Enemies::EnemyCore& dummy = Dummy({0.0f, 0.0f, 4.0f});
    Inventory::PlayerRepository& players = *ctx->Find<Inventory::PlayerRepository>();
    players.model->EquipItem(players.CreateItem("New_Pistol", Game::Rarity::Common, 1, 1, false));
    // Equipping changes the player's model; the character takes up the new weapon through this
    // command, in the frames that follow.
    Core::Execute(*ctx, Character::UpdateCharacterWeaponCommand{});
    game.RunFrames(2);
    ASSERT_EQ(character->Weapon.type, Game::WeaponType::Pistol);
    // Clears the three things that could refuse the shot: the cadence, an empty magazine and a
    // reload.
    character->lastShot = -100.0;
    character->bullets = 5;
    character->isReload = false;
    ASSERT_TRUE(Weapons::FireWeapon(*character, *ctx, &dummy));
    game.RunFrames(2);
    ASSERT_EQ(ctx->GetBin<MuzzleView*>().elems.length, 1);
    ASSERT_EQ(ctx->GetBin<ShellView*>().elems.length, 1);
    // The pointers are taken while the effects are still in their bins. Once the bins are empty
    // this is the one way left to ask whether the objects went back to their pools.
    MuzzleView* flash = ctx->GetBin<MuzzleView*>().elems.data[0];
    ShellView* shell = ctx->GetBin<ShellView*>().elems.data[0];
    Fly();
    game.RunFrames(1);
    ASSERT_GE(ctx->GetBin<ImpactView*>().elems.length, 1);
    ImpactView* impact = ctx->GetBin<ImpactView*>().elems.data[0];
    game.AdvanceSeconds(1.5);
    EXPECT_EQ(ctx->GetBin<MuzzleView*>().elems.length, 0);
    EXPECT_EQ(ctx->GetBin<ShellView*>().elems.length, 0);
    EXPECT_EQ(ctx->GetBin<ImpactView*>().elems.length, 0);
    EXPECT_TRUE(flash->IsPooledIdle());
    EXPECT_TRUE(shell->IsPooledIdle());
    EXPECT_TRUE(impact->IsPooledIdle());
}

}  // namespace
}  // namespace Orvane::Features::Shooting
