// The firing rules on a bare range: units, colliders and the shooting systems, without a booted game.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Random.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/ITarget.h"
#include "Features/Input/InputData.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/Private/BulletSystems.h"
#include "Features/Shooting/Private/MeleeAndSpray.h"
#include "Features/Shooting/Private/PlayerAimSubsystem.h"
#include "Features/Shooting/ShotCommands.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Features/Views/SprayVisualSize.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponModels.h"
#include "Features/Views/WeaponView.h"
#include "Features/Weapons/ShotRecords.h"
#include "Features/Weapons/WeaponBehaviour.h"
#include "Game/PlaySoundCommand.h"
#include "Support/CombatUnits.h"

namespace Orvane::Features::Shooting {
namespace {

using Character::UnitCore;
using Core::StatType;
using Enemies::EnemyCore;
using Engine::Vector3;
using Weapons::WeaponBehaviour;

// Copies the waiting commands out and empties the bin, so the next check sees just what came
// after. The copy has to come first, as clearing the bin drops its elements. An empty bin gives an
// empty vector.
template <class T>
std::vector<T> Drain(Core::GameContext& ctx) {
    Core::Bin<T>& bin = ctx.GetBin<T>();
    std::vector<T> taken(bin.elems.data, bin.elems.data + bin.elems.length);
    Core::Clear(bin);
    return taken;
}

// A range without a game loop: tests set the clock, call a behaviour or subsystem by hand and
// drain the commands it leaves in the context's bins. Nothing here passes commands on, so a test
// sees the output of the one stage it drives.
class FiringRange : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // A fixed seed makes scatter and chance rolls the same on every run.
        Engine::Random::InitState(7);
        SetPlayer(StatType::AttackRange, 10.0);
        SetPlayer(StatType::Damage, 10.0);
        // The clock starts at 100, so a last shot at 0 lies 100 seconds back and the cadence lets
        // the next one through. Tests lean on this whenever they reset lastShot to 0.
        Now(100.0);
        Arm(*character);
        CollisionMapUpdateSystem::Add(*character, map());
    }

    // Sets the absolute time that the cadence is compared with. It is separate from the dt passed
    // to the subsystems: stepping many frames with Vars does not move this clock.
    static void Now(double seconds) { Engine::Time::Mutable().time = seconds; }
    CollisionMap& map() { return ctx.GetKeyBin<UnitCore*>(); }

    // A body and a weapon whose barrel points along +z at chest height.
    Views::WeaponView& Arm(UnitCore& unit) {
        auto* body = unit.gameObject().AddComponent<Views::UnitView>();
        unit.unitView = body;
        Engine::GameObject* gun = Engine::GameObject::Create("Gun", &unit.transform());
        // The gun is a child of the unit, so the muzzle moves and turns with it.
        gun->transform().SetLocalPosition({0.0f, 1.0f, 0.6f});
        auto* view = gun->AddComponent<Views::WeaponView>();
        view->bulletOrigin = &gun->transform();
        unit.weaponView = view;
        unit.hasView = true;
        return *view;
    }

    EnemyCore* Target(Vector3 at, double health = 100.0) {
        sheets.push_back(std::make_unique<Tests::StatSheet>());
        sheets.back()->Set(StatType::Damage, 1.0);
        EnemyCore* enemy = Enemy(*sheets.back(), health, at);
        // Registers the collider by hand, since no system follows the bins here; without the entry
        // a cast could not be traced back to its unit. The enemy bin is left alone, and tests that
        // need the enemy there publish it themselves.
        CollisionMapUpdateSystem::Add(*enemy, map());
        return enemy;
    }

    Core::UpdateVars Vars(float dt = 1.0f / 60.0f) {
        Core::UpdateVars vars;
        vars.dt = dt;
        return vars;
    }

    // Held by pointer because enemies are built on a reference to their sheet: the vector may move
    // its elements as it grows, but the sheets stay where they are.
    std::vector<std::unique_ptr<Tests::StatSheet>> sheets;
};

TEST_F(FiringRange, CadenceAndAmmunition) {
    struct Case {
        const char* what;
        bool hasAmmo;
        double ammo;
        int32_t bullets;
        bool overheat;
        bool reloading;
        double sinceLastShot;
        bool fires;
    };
    // The bullets field is read in two ways. For a magazine it is the rounds left, so 0 refuses.
    // With overheat it is the heat gathered, so 9 of 10 still fires and 10 refuses.
    const Case cases[] = {
        {"no ammunition stat: unlimited", false, 0, 0, false, false, 2.0, true},
        {"ammunition -1: unlimited", true, -1, 0, false, false, 2.0, true},
        {"an empty magazine", true, 12, 0, false, false, 2.0, false},
        {"a round left", true, 12, 1, false, false, 2.0, true},
        {"reloading", true, 12, 5, false, true, 2.0, false},
        {"overheat below the limit", true, 10, 9, true, false, 2.0, true},
        {"overheated", true, 10, 10, true, false, 2.0, false},
        {"still cooling down", true, 12, 5, false, false, 0.5, false},
    };
    const WeaponBehaviour& shooting = WeaponBehaviour::shootingBulletBehaviour();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sheet for each case, so that the case without the ammunition stat has no entry
        // left over from the one before.
        Tests::StatSheet sheet;
        sheet.Set(StatType::AttackRate, 1.0);
        sheet.Set(StatType::AdditionalAttackSpeed, 1.0);
        if (c.hasAmmo)
            sheet.Set(StatType::Ammunition, c.ammo);
        EnemyCore* unit = Enemy(sheet, 10.0);
        unit->bullets = c.bullets;
        unit->Weapon.overheat = c.overheat;
        unit->isReload = c.reloading;
        // With the clock at 100, a gap of 2 gives a last shot at 98 and a gap of 0.5 gives 99.5.
        // At one attack a second the first is ready and the second is not.
        unit->lastShot = 100.0 - c.sinceLastShot;
        EXPECT_EQ(shooting.CanPerform(*unit), c.fires);
    }
    // A shot counts heat up, and rounds down.
    character->Weapon.bulletKey = "Bullet_Default";
    SetPlayer(StatType::Ammunition, 10.0);
    character->bullets = 3;
    character->lastShot = 0.0;
    shooting.PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_EQ(character->bullets, 2);
    EXPECT_DOUBLE_EQ(character->lastShot, 100.0);
    character->Weapon.overheat = true;
    // The shot before set this to 100, which is also the present time, so without the reset the
    // cadence would refuse the next one.
    character->lastShot = 0.0;
    shooting.PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_EQ(character->bullets, 3);
    // Both shots wait as volley data; turning them into bullets is the work of another subsystem,
    // which does not run here.
    EXPECT_EQ(Drain<Weapons::ShootBulletData>(ctx).size(), 2u);
}

TEST_F(FiringRange, ASequentialSpreadOfFiveOverFortyDegrees) {
    SetPlayer(StatType::Spread, 40.0);
    SetPlayer(StatType::ProjectilesPerShot, 5.0);
    character->Weapon.spawnMode = Game::SpawnMode::Sequential;
    character->Weapon.bulletKey = "Bullet_Default";
    character->Weapon.muzzleKey = "Muzzle_Default";
    ShootingBulletSubsystem volleys;
    volleys.OnAwake(ctx);
    Weapons::ShootBulletData data;
    data.source = character;
    // There is no target, so the volley is laid out around the barrel's own direction, which is
    // +z.
    volleys.Create(data, nullptr, *character->weaponView->bulletOrigin, *character->weaponView->bulletOrigin,
                   1.0f);
    std::vector<float> angles;
    for (const SpawnBulletCommand& bullet : Drain<SpawnBulletCommand>(ctx)) {
        // The angle from +z on the ground, positive toward +x.
        angles.push_back(glm::degrees(std::atan2(bullet.direction.x, bullet.direction.z)));
        EXPECT_EQ(bullet.shotIndex, 1) << "one index for the whole volley";
        EXPECT_DOUBLE_EQ(bullet.maxTravelDistance, 100.0) << "the limit is the squared range";
    }
    ASSERT_EQ(angles.size(), 5u);
    // The step is the spread divided by the count, 40 / 5 = 8 degrees, starting at half the spread
    // to the left. The far edge at +20 is therefore left out, and the fan is not symmetric.
    const float expected[] = {-20.0f, -12.0f, -4.0f, 4.0f, 12.0f};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(angles[i], expected[i], 1e-3f);
    // No pellets: still a muzzle flash (and a shell only for a weapon with a shell key).
    SetPlayer(StatType::ProjectilesPerShot, 0.0);
    volleys.Create(data, nullptr, *character->weaponView->bulletOrigin, *character->weaponView->bulletOrigin,
                   1.0f);
    EXPECT_TRUE(Drain<SpawnBulletCommand>(ctx).empty());
    // One flash is left from the first volley, whose bullets alone were drained, and one comes
    // from the volley without pellets.
    EXPECT_EQ(Drain<SpawnMuzzleCommand>(ctx).size(), 2u);
}

TEST_F(FiringRange, SequencesAndDualBarrelsTakeTurns) {
    SetPlayer(StatType::AttackRate, 0.1);
    SetPlayer(StatType::ProjectilesPerShot, 1.0);
    SetPlayer(StatType::AdditionalBarrelsCount, 1.0);
    character->Weapon.bulletKey = "Bullet_Default";
    character->Weapon.dualShootingType = Game::DualShootingType::Sequential;
    Views::WeaponView& view = *character->weaponView;
    Engine::GameObject* offhand = Engine::GameObject::Create("Offhand", &character->transform());
    offhand->transform().SetLocalPosition({-0.5f, 1.0f, 0.6f});
    view.offhandBulletOrigin = &offhand->transform();
    EnemyCore* enemy = Target({0.0f, 0.0f, 5.0f});
    ShootingBulletSubsystem volleys;
    volleys.OnAwake(ctx);
    character->sequentialDualShotsCounter = 1;
    std::vector<float> fromX;
    for (int shot = 0; shot < 3; ++shot) {
        // The clock stands still, so each shot has to be made ready again.
        character->lastShot = 0.0;
        WeaponBehaviour::shootingBulletBehaviour().PerformShot(*character, ctx, 0, 0, enemy, false, enemy);
        volleys.OnUpdate(Vars());
        for (const SpawnBulletCommand& bullet : Drain<SpawnBulletCommand>(ctx))
            fromX.push_back(bullet.position.x);
    }
    // The x of the muzzle tells the barrels apart: the main one is at 0 and the offhand one at
    // -0.5.
    EXPECT_EQ(fromX, (std::vector<float>{-0.5f, 0.0f, -0.5f})) << "the counter at 1 starts with the offhand";

    // Three sequential volleys a delay apart, each scattered.
    character->Weapon.dualShootingType = Game::DualShootingType::None;
    SetPlayer(StatType::SequentialShotsCount, 3.0);
    character->Weapon.sequentialShotDelay = 0.25f;
    character->lastShot = 0.0;
    WeaponBehaviour::shootingBulletBehaviour().PerformShot(*character, ctx, 0, 0, enemy, false, nullptr);
    std::vector<int> volleyFrames;
    // Runs on well past the third volley, so a fourth one would show up in the list.
    for (int frame = 0; frame < 60; ++frame) {
        // Four of these frames make up the delay of 0.25 seconds, which puts the volleys in frames
        // 0, 4 and 8. Both numbers are exact in binary, so the sum does not drift by a frame.
        volleys.OnUpdate(Vars(0.0625f));
        const auto bullets = Drain<SpawnBulletCommand>(ctx);
        if (!bullets.empty()) {
            volleyFrames.push_back(frame);
            // The scatter is measured on the ground around the enemy at z = 5 and stays within 2
            // units.
            EXPECT_LE(std::hypot(bullets[0].targetPosition.x, bullets[0].targetPosition.z - 5.0f),
                      2.0f + 1e-4f);
        }
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{0, 4, 8}));
}

TEST_F(FiringRange, TheHitCapCountsEachAttackersShotApart) {
    struct Case {
        int32_t cap;
        int pellets;
        int damaging;
    };
    for (const Case c : {Case{1, 3, 1}, Case{3, 5, 3}, Case{4, 2, 2}}) {
        // A fresh target for each case: all of them use shot index 7 with the same attacker, so
        // hits counted on an old target would use up the cap.
        EnemyCore* target = Target({0.0f, 0.0f, 3.0f});
        int damaging = 0;
        int64_t n = 0;
        for (int p = 0; p < c.pellets; ++p)
            damaging += ProcessBulletImpactSubsystem::CountHit(*target, character, 7, c.cap, n) ? 1 : 0;
        EXPECT_EQ(damaging, c.damaging) << "cap " << c.cap;
    }
    // Shot 1 of two attackers: each their own count.
    EnemyCore* target = Target({0.0f, 0.0f, 3.0f});
    EnemyCore* other = Target({3.0f, 0.0f, 3.0f});
    int64_t n = 0;
    EXPECT_TRUE(ProcessBulletImpactSubsystem::CountHit(*target, character, 1, 1, n));
    // The second unit acts as an attacker here. Its shot has the same index 1 on the same target,
    // yet it starts its own count, and its second hit is the one that goes over the cap.
    EXPECT_TRUE(ProcessBulletImpactSubsystem::CountHit(*target, other, 1, 1, n));
    EXPECT_FALSE(ProcessBulletImpactSubsystem::CountHit(*target, other, 1, 1, n));
}

TEST_F(FiringRange, ABlastLeavesOutTheDirectHitAndAPenetratingLineHitsEveryone) {
    character->Weapon.maxBulletsCountDamagePerShot = 3;
    character->Weapon.missileStatusEffectRadius = 5.0f;
    EnemyCore* direct = Target({0.0f, 0.0f, 8.0f});
    // About 1.41 units from the blast point at (0, 1, 5), inside the radius of 3. The directly hit
    // unit stands about 3.16 away, so it is out of the blast but within the status effect radius
    // of 5.
    EnemyCore* near = Target({1.0f, 0.0f, 5.0f});
    ProcessBulletImpactSubsystem impacts;
    impacts.OnAwake(ctx);
    ProcessBulletImpactCommand rocket;
    rocket.source = character;
    rocket.collideTarget = direct;
    rocket.startPos = {0.0f, 1.0f, 0.0f};
    rocket.targetPos = {0.0f, 1.0f, 5.0f};
    rocket.isMissile = true;
    rocket.missileRadius = 3.0f;
    rocket.hitLayer = 1;
    rocket.shotIndex = 1;
    rocket.impactEffectKey = "Explosion";
    impacts.Run(rocket, ctx);
    const auto damage = Drain<ApplyDamageCommand>(ctx);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].target.Get(), near) << "the directly hit unit is 3 or more away from the blast";
    EXPECT_EQ(Drain<StatusEffects::ApplyStatusEffectCommand>(ctx).size(), 2u)
        << "both within the stun radius";
    const auto effects = Drain<SpawnImpactCommand>(ctx);
    ASSERT_EQ(effects.size(), 1u);
    // The impact point is at height 1, so the zero shows that the effect was moved down and not
    // merely copied.
    EXPECT_EQ(effects[0].position.y, 0.0f) << "a missile's effect sits on the ground";

    // Three in a row: all three damaged, only the first pushed.
    EnemyCore* line[3];
    for (int i = 0; i < 3; ++i) {
        // They stand at z = 2, 4 and 6, all on the beam from 0 to 9. The column at x = 10 keeps
        // the two units of the blast out of its way.
        line[i] = Target({10.0f, 0.0f, 2.0f + 2.0f * static_cast<float>(i)});
        auto* body = line[i]->gameObject().AddComponent<Engine::Rigidbody>();
        // Without gravity the bodies have no speed but what the push gives them.
        body->useGravity = false;
    }
    ProcessBulletImpactCommand laser;
    laser.source = character;
    laser.collideTarget = line[0];
    laser.startPos = {10.0f, 0.0f, 0.0f};
    laser.targetPos = {10.0f, 0.0f, 9.0f};
    laser.hasPenetration = true;
    laser.penetrationPushForce = 4.0f;
    laser.hitLayer = 1;
    laser.shotIndex = 2;
    impacts.Run(laser, ctx);
    std::vector<UnitCore*> hit;
    for (const ApplyDamageCommand& command : Drain<ApplyDamageCommand>(ctx))
        hit.push_back(command.target.Get());
    // The unit the command names as hit is also on the line, but it is damaged once. The order is
    // from the nearest to the farthest.
    EXPECT_EQ(hit, (std::vector<UnitCore*>{line[0], line[1], line[2]}));
    EXPECT_GT(line[0]->col->attachedRigidbody()->velocity.z, 0.0f);
    EXPECT_EQ(line[1]->col->attachedRigidbody()->velocity.z, 0.0f);
}

TEST_F(FiringRange, ABlackHolePullsWithTheSquareOfTheDistanceAndLetsGoAsItFound) {
    const Vector3 centre{0.0f};
    const float one = glm::length(BlackHoleGravitation::PullForce(centre, {1.0f, 0.0f, 0.0f}, 180.0f, 0.1f));
    // The height of 5 does not count. On the ground this point is 2 units from the centre against
    // 1 before, and 2 squared gives four times the force.
    const float two = glm::length(BlackHoleGravitation::PullForce(centre, {0.0f, 5.0f, 2.0f}, 180.0f, 0.1f));
    EXPECT_FLOAT_EQ(two, 4.0f * one);
    // Straight above the centre the ground distance is zero and there is no direction to pull in,
    // so the force has to be exactly zero and not a division by it.
    EXPECT_EQ(BlackHoleGravitation::PullForce(centre, {0.0f, 3.0f, 0.0f}, 180.0f, 0.1f), Vector3(0.0f));

    Engine::GameObject* hole = Engine::GameObject::Create("Hole");
    auto* gravitation = hole->AddComponent<BlackHoleGravitation>();
    EnemyCore* walker = Target({1.5f, 0.0f, 0.0f});
    EnemyCore* blocked = Target({0.0f, 0.0f, 1.5f});
    // Already held by something else before the hole opens. The hole must leave such a unit alone,
    // or its cleanup would free a unit it did not stop.
    blocked->BlockMovement = true;
    for (EnemyCore* unit : {walker, blocked}) {
        auto* agent = unit->gameObject().AddComponent<Engine::NavMeshAgent>();
        agent->speed = 2.5f;
        unit->agent = agent;
        unit->gameObject().AddComponent<Engine::Rigidbody>()->isKinematic = true;
    }
    // The player stands inside the radius and has an agent too, so neither distance nor a missing
    // component explains why it is not captured.
    character->transform().SetPosition({-1.0f, 0.0f, 0.0f});
    character->agent = character->gameObject().AddComponent<Engine::NavMeshAgent>();
    gravitation->Initialize(3.0f, Engine::LayerMask{1}, map());
    gravitation->Pull(0.1f);
    EXPECT_EQ(gravitation->CapturedCount(), 1) << "not the player, not a unit already held";
    EXPECT_TRUE(walker->BlockMovement);
    EXPECT_FALSE(walker->agent->enabled());
    // Changed while the unit is held, so the check after the cleanup proves that the speed
    // remembered at capture comes back and not the current one.
    walker->agent->speed = 0.0f;
    gravitation->Cleanup();
    EXPECT_FALSE(walker->BlockMovement);
    EXPECT_TRUE(walker->agent->enabled());
    EXPECT_FLOAT_EQ(walker->agent->speed, 2.5f) << "its own speed again";
    EXPECT_TRUE(walker->col->attachedRigidbody()->isKinematic) << "back under its navigation";
}

TEST_F(FiringRange, MeleeHitsAFollowedTargetAnywhereAndAConeOnlyInFront) {
    SetPlayer(StatType::Splash, 2.0);
    SetPlayer(StatType::Spread, 90.0);
    SetPlayer(StatType::BonusSequentialShotChance, 2.0);  // always
    EnemyCore* behind = Target({0.0f, 0.0f, -1.5f});
    MeleeAttackSubsystem melee;
    melee.OnAwake(ctx);
    // Performing a swing queues smash data, and the damage comes from later updates. The loop
    // therefore runs until the queue is empty, with 120 frames as a stop in case it does not
    // drain.
    const auto swing = [&](bool follow, UnitCore* target) {
        character->lastShot = 0.0;
        WeaponBehaviour::meleeSmashBehaviour().PerformShot(*character, ctx, 0, 0, target, follow, nullptr);
        for (int frame = 0; frame < 120 && ctx.GetBin<Weapons::MeleeSmashData>().elems.length > 0; ++frame)
            melee.OnUpdate(Vars());
    };
    character->hitMask = 1;
    swing(true, behind);
    auto damage = Drain<ApplyDamageCommand>(ctx);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].target.Get(), behind);
    EXPECT_EQ(damage[0].damageType, Character::DamageType::Melee);
    // Throws away the sound of the swing that hit, so that the empty check further down speaks for
    // the second swing alone.
    Drain<Game::PlaySoundCommand>(ctx);
    EXPECT_FALSE(character->TriggerDoubleMeleeAttack) << "a followed swing grants no bonus";

    swing(false, nullptr);
    EXPECT_TRUE(Drain<ApplyDamageCommand>(ctx).empty()) << "the cone faces away from it";
    EXPECT_TRUE(Drain<Game::PlaySoundCommand>(ctx).empty()) << "no sound when nobody is hit";
    EXPECT_TRUE(character->TriggerDoubleMeleeAttack) << "the bonus swing is granted all the same";
    EXPECT_TRUE(WeaponBehaviour::meleeSmashBehaviour().CanPerform(*character))
        << "at once, whatever the cadence";

    // About 11 degrees off the facing, well inside the cone. The enemy behind is still standing
    // there, so a single hit also shows that it was passed over again.
    EnemyCore* front = Target({0.3f, 0.0f, 1.5f});
    swing(false, nullptr);
    damage = Drain<ApplyDamageCommand>(ctx);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].target.Get(), front);
}

TEST_F(FiringRange, SpinUpAndTheLaserBeam) {
    struct Case {
        Game::WeaponType type;
        float attackSeconds;
        float restSeconds;
        float spin;
    };
    // Worked through: the flamethrower gains 1 a second, so half a second gives 0.5, and the laser
    // gun is full after one step. The minigun is full after 4 seconds, keeps its spin through 5
    // seconds of rest and then loses 1 a second, so 5.5 seconds leave 0.5.
    const Case cases[] = {
        {Game::WeaponType::Flamethrower, 0.5f, 0.0f, 0.5f},
        {Game::WeaponType::Flamethrower, 1.0f, 0.0f, 1.0f},
        {Game::WeaponType::LaserGun, 0.05f, 0.0f, 1.0f},
        {Game::WeaponType::Minigun, 4.0f, 0.0f, 1.0f},
        {Game::WeaponType::Minigun, 4.0f, 5.0f, 1.0f},
        {Game::WeaponType::Minigun, 4.0f, 5.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Tests::StatSheet sheet;
        EnemyCore* unit = Enemy(sheet, 10.0);
        unit->Weapon.type = c.type;
        const float dt = 0.05f;
        unit->IsAttacking(true);
        // The small slack guards the number of steps. The summed time can end a hair below the
        // goal, which would let one extra step in.
        for (float t = 0.0f; t < c.attackSeconds - 1e-4f; t += dt)
            SprayActivationSubsystem::Spin(*unit, dt);
        unit->IsAttacking(false);
        for (float t = 0.0f; t < c.restSeconds - 1e-4f; t += dt)
            SprayActivationSubsystem::Spin(*unit, dt);
        EXPECT_NEAR(unit->spin, c.spin, 1e-3f);
    }
    // The spray holds its fire until fully spun.
    character->spin = 0.5f;
    // The cadence is ready, so the missing spin is the one thing that holds the spray back.
    character->lastShot = 0.0;
    WeaponBehaviour::sprayWeaponBehaviour().PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_TRUE(Drain<Weapons::SprayWeaponData>(ctx).empty());

    // A wall one unit in front of the barrel, and one a twentieth of a unit in front.
    SprayWeaponSystem spray;
    spray.OnAwake(ctx);
    Engine::Transform& origin = *character->weaponView->bulletOrigin;
    // The beam is 0.25 longer than the distance to the wall, so a gap of 1 gives 1.25. At a gap of
    // 0.05 the same sum would give 0.30; the expected 0.35 shows that very short distances are
    // raised first.
    for (const auto& [gap, length] : {std::pair{1.0f, 1.25f}, std::pair{0.05f, 0.35f}}) {
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        // The wall is one unit deep and placed by its middle, so the extra half puts its front
        // face exactly at the gap.
        wall->transform().SetPosition(origin.position() + Vector3(0.0f, 0.0f, gap + 0.5f));
        wall->AddComponent<Engine::BoxCollider>()->size = {4.0f, 4.0f, 1.0f};
        spray.CheckCollisionLaser(*character, false, origin, 8.0f, 0.0f, 1, 0.001f);
        EXPECT_NEAR(character->targetLaserDistance, length, 2e-3f);
        Engine::DestroyImmediate(wall);
    }
    // Through everything: reach 8 and 4 more of collateral.
    spray.visibleCount = 0;
    EnemyCore* close = Target({0.0f, 1.0f, 6.0f});
    // The barrel is at z = 0.6, so this unit is 9.4 away: past the reach of 8 but within the 4 of
    // collateral. The closer one is 5.4 away, inside the reach itself.
    EnemyCore* far = Target({0.0f, 1.0f, 10.0f});
    spray.CheckCollisionLaser(*character, true, origin, 8.0f, 4.0f, 1, 0.2f);
    ASSERT_EQ(spray.visibleCount, 2);
    EXPECT_EQ(FindUnit(map(), spray.visibleTargets[0].target), close);
    EXPECT_FALSE(spray.visibleTargets[0].isCollateral);
    EXPECT_EQ(FindUnit(map(), spray.visibleTargets[1].target), far);
    EXPECT_TRUE(spray.visibleTargets[1].isCollateral);
    // Reach and collateral and the same extra quarter: 8 + 4 + 0.25.
    EXPECT_FLOAT_EQ(character->targetLaserDistance, 12.25f);

    // The beam grows toward that length while firing and fades out once the unit stops.
    character->Weapon.spray = character->Weapon.laser = true;
    character->weaponView->laserTr = &origin;
    character->IsAttacking(true);
    for (int frame = 0; frame < 30; ++frame)
        SprayLaserVisualSubsystem::Update(*character, false, 1.0f / 60.0f);
    LaserBeam& beam = LaserBeam::Of(origin);
    EXPECT_NEAR(beam.Distance, 12.25f, 0.01f);
    EXPECT_TRUE(beam.bar->gameObject().activeSelf());
    character->IsAttacking(false);
    for (int frame = 0; frame < 60; ++frame)
        SprayLaserVisualSubsystem::Update(*character, false, 1.0f / 60.0f);
    // Stopping shrinks the target length itself, and the bar is hidden once the beam has faded.
    EXPECT_LT(character->targetLaserDistance, 0.1f);
    EXPECT_FALSE(beam.bar->gameObject().activeSelf());
}

// The flame jet of the flamethrower's model: sized to the weapon, shown while the appear time lasts.
TEST_F(FiringRange, TheSprayEffectFollowsTheAppearTimeAndTheWeaponsSize) {
    // The upper bounds belong to the lower step: 90 degrees still gives 16 and 120 still gives 28,
    // while anything just above moves on to the next rate.
    for (const auto& [angle, rate] : {std::pair{22.5f, 16}, std::pair{90.0f, 16}, std::pair{90.5f, 28},
                                      std::pair{120.0f, 28}, std::pair{121.0f, 48}})
        EXPECT_EQ(Views::SprayVisualSize::GetRateByAngle(angle), rate) << angle;

    Engine::GameObject* gun = Engine::GameObject::Create("Flamethrower", &character->transform());
    // Builds the real model, which replaces the bare gun from the fixture and brings the particle
    // systems this test needs.
    Views::BuildWeaponView(*gun, Game::WeaponType::Flamethrower);
    Views::WeaponView& view = *gun->GetComponent<Views::WeaponView>();
    ASSERT_NE(view.sprayParticleSystem, nullptr);
    ASSERT_NE(view.abilitySprayParticleSystem, nullptr);
    ASSERT_NE(view.sprayVisualSize, nullptr);
    EXPECT_FALSE(view.sprayParticleSystem->isPlaying()) << "it waits for the spray";
    character->weaponView = &view;
    character->Weapon.spray = true;
    SetPlayer(StatType::Spread, 45.0);

    struct Case {
        double splash;
        float lifetime;
    };
    for (const Case& c : {Case{5.0, 1.0f}, Case{11.0, 1.1f}, Case{20.0, 1.2f}}) {
        SetPlayer(StatType::Splash, c.splash);
        // A dt of zero applies the size without using up any appear time.
        SprayWeaponVisualSubsystem::Update(*character, 0.0f);
        for (const Engine::ParticleSystem* ps : view.sprayVisualSize->emissionParticles) {
            // Half of the spread of 45 set above, which also falls in the lowest rate step of 16.
            EXPECT_FLOAT_EQ(ps->shape.angle, 22.5f);
            EXPECT_FLOAT_EQ(ps->emission.rateOverTime, 16.0f);
            EXPECT_NEAR(ps->startLifetimeMultiplier, c.lifetime, 1e-6f) << c.splash;
        }
        EXPECT_FLOAT_EQ(view.lastSplash, static_cast<float>(c.splash));
    }

    // Kept up by the aim, it plays; left alone, it stops once the half second is over.
    view.sprayAppearTime = 0.5f;
    SprayWeaponVisualSubsystem::Update(*character, 0.1f);
    EXPECT_TRUE(view.sprayParticleSystem->isEmitting());
    // With the first update this makes six steps of 0.1, safely past the half second even if the
    // sums round.
    for (int frame = 0; frame < 5; ++frame)
        SprayWeaponVisualSubsystem::Update(*character, 0.1f);
    EXPECT_FALSE(view.sprayParticleSystem->isEmitting());

    // The ability's own jet once the ability is unlocked.
    view.UpdateState(true);
    EXPECT_EQ(view.SprayParticleSystem(), view.abilitySprayParticleSystem);
    // The time ran out in the block above, so it has to be filled again before the other jet can
    // play.
    view.sprayAppearTime = 0.5f;
    SprayWeaponVisualSubsystem::Update(*character, 0.1f);
    EXPECT_TRUE(view.abilitySprayParticleSystem->isEmitting());
    EXPECT_FALSE(view.sprayParticleSystem->isEmitting());
    // A reclaimed weapon comes back without a spray.
    view.Reset();
    EXPECT_FALSE(view.abilitySprayParticleSystem->isPlaying());
    EXPECT_EQ(view.sprayAppearTime, 0.0f);
}

// A projectile shot plays its weapon's shot sequence; a shot the cadence refuses and a melee swing do not.
TEST_F(FiringRange, EveryProjectileShotPlaysTheWeaponsShotSequence) {
    auto* sequence = character->weaponView->gameObject().AddComponent<Engine::AnimationSequence>();
    character->weaponView->shotSequenceAnimation = sequence;
    SetPlayer(StatType::AttackRate, 1.0);
    character->Weapon.bulletKey = "Bullet_Default";
    // The behaviour is picked from the weapon's data, so the bullet key has to be set before this
    // call.
    const WeaponBehaviour& bullets = Weapons::GetBehaviourAccordingToStaticData(character->Weapon);
    character->lastShot = 0.0;
    bullets.PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_EQ(sequence->playCount(), 1);
    // The clock has not moved since the last shot, so the cadence refuses this one and the
    // sequence must not start either.
    bullets.PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_EQ(sequence->playCount(), 1) << "still cooling down";
    Now(101.5);
    bullets.PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_EQ(sequence->playCount(), 2);
    // Makes the swing ready, so the unchanged play count is due to melee and not to a refused
    // attack.
    character->lastShot = 0.0;
    WeaponBehaviour::meleeSmashBehaviour().PerformShot(*character, ctx, 0, 0, nullptr, false, nullptr);
    EXPECT_EQ(sequence->playCount(), 2);
    Drain<Weapons::ShootBulletData>(ctx);
    Drain<Weapons::MeleeSmashData>(ctx);
}

// The cone lights up for a unit inside it in plain view; the fan of rays is cut by walls.
TEST_F(FiringRange, TheConeOfVisionSeesUnitsInFrontAndIsCutByWalls) {
    Engine::GameObject* watcher = Engine::GameObject::Create("Watcher");
    watcher->transform().SetPosition({0.0f, 0.5f, -10.0f});
    auto* cone = watcher->AddComponent<ConeOfVision>();
    cone->visionAngle = 60.0f;
    cone->obstacleMask = Engine::LayerMask::Of({0});
    cone->targetMask = Engine::LayerMask::Of({0});
    // Walls and units share layer 0 in both masks, so the target mask alone would let a wall
    // through as a target.
    cone->unitsOnly = true;
    ASSERT_NE(cone->meshRenderer, nullptr);
    ASSERT_NE(cone->meshRenderer->material, nullptr);

    struct Case {
        Vector3 at;
        bool wall;
        bool seen;
    };
    // All distances are from the watcher at z = -10. A unit at x = 1.5, z = -7 is 26.6 degrees off
    // and seen; one at x = 3, z = -8 is 56.3 degrees off, past the half angle of 30. Three units
    // ahead is within the radius and six is not.
    const Case cases[] = {
        {{0.0f, 0.5f, -7.0f}, false, true},  // straight ahead
        {{1.5f, 0.5f, -7.0f}, false, true},  // within 30 degrees
        {{3.0f, 0.5f, -8.0f}, false, false},  // outside the angle
        {{0.0f, 0.5f, -4.0f}, false, false},  // beyond the radius
        {{0.0f, 0.5f, -13.0f}, false, false},  // behind
        {{0.0f, 0.5f, -7.0f}, true, false},  // behind a wall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.z << (c.wall ? " walled" : ""));
        EnemyCore* unit = Target(c.at);
        Engine::GameObject* wall = nullptr;
        if (c.wall) {
            wall = Engine::GameObject::Create("Wall");
            // A thin wall halfway between the watcher and the unit, wide enough to cover the line
            // between them.
            wall->transform().SetPosition({0.0f, 0.5f, -8.5f});
            wall->AddComponent<Engine::BoxCollider>()->size = {0.6f, 2.0f, 0.2f};
        }
        cone->ScanForTargets();
        EXPECT_EQ(cone->visibleTargets.size(), c.seen ? 1u : 0u);
        const Engine::MaterialColor shown = cone->meshRenderer->material->GetColor(Engine::MeshRenderer::ColorProperty);
        EXPECT_FLOAT_EQ(shown.a, (c.seen ? cone->activeColor : cone->normalColor).a);
        cone->DrawMesh();
        // The two offsets and 13 rays (12 steps over 60 degrees), and the edges of whatever cuts them.
        EXPECT_EQ(cone->vertices.size() > 15u, c.seen || c.wall);
        if (wall != nullptr)
            Engine::DestroyImmediate(wall);
        // Removed at once and not at the end of a frame, so the next scan and the plain fan drawn
        // after the loop meet nothing left over.
        Engine::DestroyImmediate(&unit->gameObject());
    }

    // The fan lies in the cone's own space: turned with its object, straight ahead stays +z.
    watcher->transform().SetRotation(glm::angleAxis(glm::half_pi<float>(), Vector3(0.0f, 1.0f, 0.0f)));
    // The object is turned by 90 degrees, so its forward is +x in the world. The direction is
    // given in world space while the mesh is stored in the object's space.
    cone->SetDirectionAndAngles({1.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    cone->DrawMesh();
    const Engine::Mesh& mesh = *cone->visionMesh();
    ASSERT_EQ(mesh.vertices().size(), 15u);
    // The rays start after the two offsets. Of the 13, number 6 is the middle one: -30 + 6 * 5 = 0
    // degrees, straight ahead.
    const Vector3 ahead = mesh.vertices()[2 + 6];
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ahead.z, cone->visionRadius, 1e-4f);
    // A fan over 15 vertices has 15 - 2 = 13 triangles, with three indices for each.
    ASSERT_EQ(mesh.triangles().size(), 3u * 13u);
    for (size_t t = 0; t < mesh.triangles().size(); t += 3)
        EXPECT_EQ(mesh.triangles()[t], 0) << "a fan from the first vertex";
}

class AimRange : public FiringRange {
protected:
    void SetUp() override {
        FiringRange::SetUp();
        aim.OnAwake(ctx);
        SetPlayer(StatType::AttackRate, 1.0);
        character->Weapon.bulletKey = "Bullet_Default";
    }
    // The aim looks for enemies in this bin, while casts go through the collision map that Target
    // fills. A unit that is to be aimed at needs this step as well.
    void Publish(EnemyCore* enemy) { Core::Add(ctx.GetBin<EnemyCore*>(), enemy); }
    PlayerAimSubsystem aim;
    Input::InputData input;
};

TEST_F(AimRange, TheNearestUnguardedEnemyIsTheTarget) {
    EnemyCore* grunt = Target({0.0f, 0.0f, 6.0f});
    EnemyCore* boss = Target({0.0f, 0.0f, 3.0f});
    boss->guardsSpawners = std::vector<std::string>{"guards"};
    // The nearest of all but without health. It must not count even for the distance, which is
    // expected to be 9 and not 1.
    EnemyCore* dead = Target({0.0f, 0.0f, 1.0f}, 0.0);
    // The grunt goes in before the boss. The first check depends on this order, as it expects the
    // search to fall back on an enemy it has already met.
    for (EnemyCore* enemy : {grunt, boss, dead})
        Publish(enemy);
    UnitCore* closest = nullptr;
    UnitCore* secondary = nullptr;
    ASSERT_TRUE(aim.TryFindTarget(*character, closest, secondary));
    EXPECT_EQ(closest, grunt) << "the guarded boss is skipped for the grunt met before it";
    // The distance is squared: the boss stands 3 units away. It belongs to the nearest living
    // enemy, even when that one is guarded and another is chosen.
    EXPECT_FLOAT_EQ(aim.closestEnemyDistance, 9.0f) << "the distance stays the nearest one's";
    boss->GuardsDefeated(true);
    ASSERT_TRUE(aim.TryFindTarget(*character, closest, secondary));
    // Without its guards the boss is a plain target, and the grunt moves to second place.
    EXPECT_EQ(closest, boss);
    EXPECT_EQ(secondary, grunt);
}

TEST_F(AimRange, FiresOnlyOnceFacingTheTargetWithinFiveDegrees) {
    EnemyCore* enemy = Target({6.0f, 0.0f, 0.0f});
    Publish(enemy);
    int frames = 0;
    float errorAtShot = 0.0f;
    // Stops at the first queued shot. The character starts out facing +z with the enemy at +x, so
    // it has 90 degrees to turn before that.
    while (ctx.GetBin<Weapons::ShootBulletData>().elems.length == 0 && frames < 120) {
        // Taken before the update, so after the loop it holds the angle at the start of the frame
        // that fired. The angle checked against 5 degrees is the one after that frame's turn.
        const float before = AngleDegrees(Vector3(1.0f, 0.0f, 0.0f), character->transform().forward());
        aim.Aim(*character, input, 1.0f / 60.0f);
        errorAtShot = before;
        ++frames;
    }
    ASSERT_LT(frames, 120);
    EXPECT_GT(frames, 2) << "it turned first";
    EXPECT_LT(AngleDegrees(Vector3(1.0f, 0.0f, 0.0f), character->transform().forward()), 5.0f);
    EXPECT_GT(errorAtShot, 0.0f);
    EXPECT_EQ(character->closestEnemy.Get(), enemy);
    // Cooling down: it keeps turning but does not fire.
    Drain<Weapons::ShootBulletData>(ctx);
    // The clock still shows the time of the shot, so at one attack a second the weapon cannot be
    // ready.
    aim.Aim(*character, input, 1.0f / 60.0f);
    EXPECT_TRUE(Drain<Weapons::ShootBulletData>(ctx).empty());
}

TEST_F(AimRange, ASecondTargetOnTheRightTakesTheMainBarrel) {
    SetPlayer(StatType::AdditionalBarrelsCount, 1.0);
    Engine::GameObject* offhand = Engine::GameObject::Create("Offhand", &character->transform());
    character->weaponView->offhandBulletOrigin = &offhand->transform();
    EnemyCore* ahead = Target({0.0f, 0.0f, 5.0f});
    // 45 degrees to the right of the first target, within the 140 allowed. As the offhand barrel
    // is on the left, the swap gives this one the main barrel.
    EnemyCore* right = Target({3.0f, 0.0f, 3.0f});
    EnemyCore* behind = Target({0.0f, 0.0f, -5.0f});
    bool swap = false;
    EXPECT_TRUE(PlayerAimSubsystem::CheckSecondaryTarget(*character, *ahead, right, 100.0f, swap));
    EXPECT_TRUE(swap);
    EXPECT_FALSE(PlayerAimSubsystem::CheckSecondaryTarget(*character, *ahead, behind, 100.0f, swap))
        << "more than 140 degrees apart";
    EXPECT_FALSE(PlayerAimSubsystem::CheckSecondaryTarget(*character, *ahead, right, 4.0f, swap))
        << "out of range";
    // The same arguments as in the first call, so the missing second barrel is the one reason for
    // the refusal.
    character->weaponView->offhandBulletOrigin = nullptr;
    EXPECT_FALSE(PlayerAimSubsystem::CheckSecondaryTarget(*character, *ahead, right, 100.0f, swap));
}

TEST_F(AimRange, TheRangeCirclesFadeInNearEnemiesAndOutWithout) {
    EnemyCore* enemy = Target({0.0f, 0.0f, 12.0f});
    Publish(enemy);
    // Nearly 7 seconds of frames, long enough for the fade to settle at its final values.
    for (int frame = 0; frame < 400; ++frame)
        aim.Aim(*character, input, 1.0f / 60.0f);
    RangeCircles& circles = RangeCircles::Of(*character);
    // The enemy at 12 is outside the attack range of 10, yet the circles show: they react to
    // enemies somewhat farther out than the weapon reaches. At 16 they no longer do.
    EXPECT_NEAR(circles.alpha[0], 0.35f, 1e-3f);
    EXPECT_NEAR(circles.alpha[1], 1.0f, 1e-3f);
    enemy->transform().SetPosition({0.0f, 0.0f, 16.0f});
    for (int frame = 0; frame < 400; ++frame)
        aim.Aim(*character, input, 1.0f / 60.0f);
    EXPECT_LT(circles.alpha[0], 1e-3f);
    EXPECT_LT(circles.alpha[1], 1e-3f);
}

// Manual aim turns to the aim stick, or else to the walk, and never fires, even with an enemy in reach.
TEST_F(AimRange, ManualAimOnlyTurnsTheCharacter) {
    Publish(Target({6.0f, 0.0f, 0.0f}));
    character->aimType = Character::AimType::Manual;
    struct Case {
        Vector3 stick;
        Vector3 walk;
        Vector3 facing;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},  // the stick wins
        {{0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},  // no stick: along the walk
    };
    for (const Case& c : cases) {
        // The cases run on one character, so the second begins with the facing the first one left.
        // An input of zero length on the stick is what hands the turn over to the walk.
        input.aimDirection = c.stick;
        input.velocity = c.walk;
        for (int frame = 0; frame < 90; ++frame)
            aim.Aim(*character, input, 1.0f / 60.0f);
        EXPECT_LT(AngleDegrees(c.facing, character->transform().forward()), 1.0f);
    }
    EXPECT_TRUE(Drain<Weapons::ShootBulletData>(ctx).empty());
    // The enemy at 6 is within the range of 10, so automatic aim would have taken it as its
    // target.
    EXPECT_FALSE(character->hasTarget);
}

// The aim's targets are published as ITargets, and an enemy that leaves the enemies leaves them too, so
// no marker reads a unit that is gone.
TEST_F(AimRange, TargetsArePublishedAsITargetsAndLeaveWithTheirEnemy) {
    EnemyCore* enemy = Target({6.0f, 0.0f, 0.0f});
    Publish(enemy);
    aim.Aim(*character, input, 1.0f / 60.0f);
    Core::Bin<Character::ITarget*>& targets = ctx.GetBin<Character::ITarget*>();
    ASSERT_EQ(targets.elems.length, 1);
    // The cast matters: the ITarget part of an enemy may lie at another address than the enemy
    // itself, so both sides are compared as the same type.
    EXPECT_EQ(targets.elems.data[0], static_cast<Character::ITarget*>(enemy));
    EXPECT_EQ(targets.elems.data[0]->TargetPosition(), enemy->TargetPosition());
    aim.Aim(*character, input, 1.0f / 60.0f);
    EXPECT_EQ(targets.elems.length, 1) << "published once";
    Core::Remove(ctx.GetBin<EnemyCore*>(), enemy);
    // No aim update runs between the removal and this check, so the target has to go as part of
    // the removal itself.
    EXPECT_EQ(targets.elems.length, 0);
    aim.Dispose();
}

}  // namespace
}  // namespace Orvane::Features::Shooting
