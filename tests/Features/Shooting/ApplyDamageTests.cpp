/*
 * Checks how a hit is worked out: damage, critical hits, resistance, defence, evasion, blocking,
 * life steal, effects on kill and floating texts. Most tests call the resolver directly on two
 * enemies or on the player, then compare the returned hit, the health left and the commands queued
 * in the context. Several percentage stats are stored as 1 + fraction, so 1.0 means none and 1.5
 * means a half. Continuous damage has its own path, without a rolled hit. The last tests step
 * damage zones, which hurt the units inside them frame by frame until their time or their source
 * is gone.
 */
#include "Features/Shooting/ApplyDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Random.h"
#include "Features/FloatingText/FloatingTextSubsystems.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Support/CombatUnits.h"

namespace Orvane::Features::Shooting {
namespace {

using Character::UnitCore;
using Core::StatType;
using Enemies::EnemyCore;
using FloatingText::SpawnFloatingTextCommand;

class ApplyDamageTest : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Plain starting values: 100 damage and no critical hits. CritMult is in percent, so 200
        // doubles a critical hit, and the player's LifeStealPercent of 1.0 stands for no life
        // steal.
        attackerStats.Set(StatType::Damage, 100.0);
        attackerStats.Set(StatType::CritChance, 0.0);
        attackerStats.Set(StatType::CritMult, 200.0);
        SetPlayer(StatType::Damage, 100.0);
        SetPlayer(StatType::LifeStealPercent, 1.0);
        // A fixed seed makes the random draws the same on every run.
        Engine::Random::InitState(3);
    }

    // Resolves the hit at once instead of queuing the command, so its effects can be read as soon
    // as this returns.
    ResolvedHit Hit(UnitCore* source, UnitCore* target, float multiplier = 1.0f) {
        ApplyDamageCommand command;
        command.source = source;
        command.target = target;
        command.damageMultiplier = multiplier;
        return ApplyDamageSubsystem::Resolve(command, ctx);
    }
    // Empties the bin after copying it, so a call returns only the texts since the last one. Tests
    // also call it just to discard what came before.
    std::vector<SpawnFloatingTextCommand> TakeTexts() {
        Core::Bin<SpawnFloatingTextCommand>& bin = ctx.GetBin<SpawnFloatingTextCommand>();
        std::vector<SpawnFloatingTextCommand> texts(bin.elems.data, bin.elems.data + bin.elems.length);
        Core::Clear(bin);
        return texts;
    }
    // Nothing here empties this bin, so the number keeps growing through a test.
    int32_t QueuedEffects() { return ctx.GetBin<StatusEffects::ApplyStatusEffectCommand>().elems.length; }

    Tests::StatSheet attackerStats;
    Tests::StatSheet victimStats;
    // Members are initialised in the order they are declared, so the stat sheets have to stay
    // above the enemies built on them. The enemies keep reading their sheet, which is why stats
    // set later still take effect.
    EnemyCore* attacker = Enemy(attackerStats, 100.0, {2.0f, 0.0f, 0.0f});
    EnemyCore* victim = Enemy(victimStats, 1000.0, {4.0f, 0.0f, 0.0f});
};

TEST_F(ApplyDamageTest, TheFormulaTable) {
    struct Case {
        const char* name;
        bool playerTarget;
        double critChance;
        double resistance;  // stored as 1 + fraction
        double defense;
        double damage;     // the attacker's Damage stat
        double low, high;  // what the target loses
    };
    // Critical: 100 at 200 % is 200, with a spread of 2 % either way. Resistance is capped at
    // three quarters: a stored 1.9 would leave 10 of 100, but 25 get through. Defence is
    // subtracted, 40 - 5 = 35, and also leaves at least a quarter, so 1000 defence against 40
    // still lets 10 through. A stored resistance of 0 changes nothing.
    for (const Case& c : {
             Case{"plain", false, 0.0, 0.0, 0.0, 100.0, 100.0, 100.0},
             Case{"critical", false, 100.0, 0.0, 0.0, 100.0, 196.0, 204.0},
             Case{"resisted", true, 0.0, 1.9, 0.0, 100.0, 25.0, 25.0},
             Case{"resistance capped", true, 0.0, 2.0, 0.0, 100.0, 25.0, 25.0},
             Case{"defence keeps a quarter", true, 0.0, 0.0, 1000.0, 40.0, 10.0, 10.0},
             Case{"defence below the cap", true, 0.0, 0.0, 5.0, 40.0, 35.0, 35.0},
         }) {
        SCOPED_TRACE(c.name);
        attackerStats.Set(StatType::CritChance, c.critChance);
        attackerStats.Set(StatType::Damage, c.damage);
        SetPlayer(StatType::ResistancePercent, c.resistance);
        SetPlayer(StatType::Defense, c.defense);
        UnitCore* target = c.playerTarget ? static_cast<UnitCore*>(character) : victim;
        // Repeated because a critical hit varies at random; each of the 20 has to stay inside the
        // bounds.
        for (int32_t i = 0; i < 20; ++i) {
            const double before = target->Health();
            const ResolvedHit hit = Hit(attacker, target);
            EXPECT_EQ(hit.critical, c.critChance > 0.0);
            EXPECT_GE(before - target->Health(), c.low - 1e-9);
            EXPECT_LE(before - target->Health(), c.high + 1e-9);
            // Refilled after each hit, so no target runs out of health and makes a loss look
            // smaller than the damage.
            target->Health(1000.0);
        }
    }
}

// Draws may be exactly 0: a chance fires only strictly above its draw, so 0 never fires.
TEST_F(ApplyDamageTest, AChanceOfZeroNeverFires) {
    EXPECT_FALSE(Fires(0.0, 0.0));
    EXPECT_TRUE(Fires(1.0, 0.0));
    EXPECT_TRUE(Fires(1.0, 0.999999f));
    EXPECT_FALSE(Fires(0.5, 0.5));

    // Seeded: no critical hit at CritChance 0 and no evasion at a stored EvasionChance of 1.0, over many
    // draws; a stored 2.0 evades every hit, which then changes nothing but the "Miss!" text.
    SetPlayer(StatType::EvasionChance, 1.0);
    for (int32_t i = 0; i < 2000; ++i) {
        const ResolvedHit hit = Hit(attacker, character);
        ASSERT_FALSE(hit.critical || hit.evaded) << i;
        character->Health(1000.0);
    }
    // Discards the texts of the 2000 hits, so the list read below holds only those of the evaded
    // ones.
    TakeTexts();
    // Cleared on purpose: an evaded hit that still recorded its damage would be noticed.
    character->LastAttackDamage = 0.0;
    SetPlayer(StatType::EvasionChance, 2.0);
    for (int32_t i = 0; i < 50; ++i) {
        const ResolvedHit hit = Hit(attacker, character);
        ASSERT_TRUE(hit.evaded);
    }
    EXPECT_EQ(character->Health(), 1000.0);
    EXPECT_EQ(character->LastAttackDamage, 0.0);
    const std::vector<SpawnFloatingTextCommand> texts = TakeTexts();
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts[0].text, std::optional<std::string>("Miss!"));
}

TEST_F(ApplyDamageTest, OverrideDamageReplacesTheRollAndTheHeadshot) {
    attackerStats.Set(StatType::HeadshotMultiplier, 3.0);
    ApplyDamageCommand command;
    command.source = attacker;
    command.target = victim;
    command.isHeadshot = true;
    command.overrideDamage = 50.0;
    command.damageMultiplier = 0.5f;
    // The override stands in for the roll and the threefold headshot, but the command's multiplier
    // still applies: 50 * 0.5 = 25.
    EXPECT_DOUBLE_EQ(ApplyDamageSubsystem::Resolve(command, ctx).damage, 25.0);
    // An override of 0 counts as none, so the normal path is back: 100 * 3 * 0.5 = 150.
    command.overrideDamage = 0.0;
    EXPECT_DOUBLE_EQ(ApplyDamageSubsystem::Resolve(command, ctx).damage, 150.0);
}

// Guards, damage immunity and debug invulnerability let nothing through: no damage, no text, no life
// steal, and the player's kill run ends.
TEST_F(ApplyDamageTest, BlockedHitsDealNothing) {
    // Flat life steal would heal the player on a hit that gets through, so unchanged health also
    // shows that a hit was blocked.
    SetPlayer(StatType::LifeStealFlat, 5.0);
    SetPlayer(StatType::InstantAttackAfterKillChance, 2.0);
    victim->guardsSpawners = std::vector<std::string>{"Guards"};
    // Pretends a run of kills is under way, so that the blocked hit has something to reset.
    character->killByDoubleShotSequence = 1;
    ResolvedHit hit = Hit(character, victim);
    EXPECT_TRUE(hit.blocked);
    EXPECT_EQ(character->killByDoubleShotSequence, 0);
    victim->GuardsDefeated(true);
    EXPECT_DOUBLE_EQ(Hit(character, victim).damage, 100.0) << "once the guards are down";

    // Takes the guards away entirely, which leaves immunity as the only reason for the next block.
    victim->guardsSpawners.reset();
    StatusEffects::StatusEffectStaticData immunity;
    immunity.key = "damage_immunity";
    immunity.effect = StatusEffects::StatusEffectType::DamageImmunity;
    auto model = std::make_unique<StatusEffects::StatusEffectModel>();
    model->Init(immunity);
    ASSERT_EQ(victim->statuses.Apply(std::move(model)), nullptr);
    TakeTexts();
    // Read after the hit that got through, since its life steal may have changed the player's
    // health.
    const double health = character->Health();
    hit = Hit(character, victim);
    EXPECT_TRUE(hit.blocked);
    EXPECT_EQ(hit.lifeSteal, 0.0);
    EXPECT_EQ(character->Health(), health);
    // 1000 less the single hit of 100 that landed once the guards were down.
    EXPECT_DOUBLE_EQ(victim->Health(), 900.0);
    EXPECT_TRUE(TakeTexts().empty());

    Inventory::CheatVariables::SetPlayerInvul(true);
    EXPECT_TRUE(Hit(attacker, character).blocked);
    EXPECT_EQ(character->Health(), health);
}

TEST_F(ApplyDamageTest, ATrainingDummyKeepsOneHealth) {
    victim->isIndestructible = true;
    victim->health = 10.0;
    attackerStats.Set(StatType::Damage, 50.0);
    const ResolvedHit hit = Hit(attacker, victim);
    EXPECT_FALSE(hit.killed);
    EXPECT_EQ(victim->Health(), 1.0);
    // The full 50 is recorded although only 9 health were lost, from 10 down to 1.
    EXPECT_EQ(victim->LastAttackDamage, 50.0);
}

// The effect on kill lands on the first, third, fifth ... kill of a run, and the next attack may come
// a tenth of a second after the kill.
TEST_F(ApplyDamageTest, TheOnKillEffectComesOnEveryOtherKillOfARun) {
    // Stored as 1 + fraction, so this is the chance of 0.5 that the queued effect carries below.
    SetPlayer(StatType::InstantAttackAfterKillChance, 1.5);
    // Sets the clock by hand, so the time of the last shot can be predicted exactly.
    Engine::Time::Mutable().time = 20.0;
    std::vector<int32_t> queued;
    for (int32_t kill = 1; kill <= 5; ++kill) {
        // Less than the 100 damage of a hit, so each hit in the loop kills.
        victim->health = 50.0;
        ASSERT_TRUE(Hit(character, victim).killed);
        queued.push_back(QueuedEffects());
    }
    // Running totals: kills 1, 3 and 5 each add an effect, while kills 2 and 4 add none.
    EXPECT_EQ(queued, (std::vector<int32_t>{1, 1, 2, 2, 3}));
    // Comes to 19.1. With one second between attacks, the next one is due at 20.1, a tenth after
    // the kill at 20.
    EXPECT_DOUBLE_EQ(character->lastShot, 20.0 + 0.1 - 1.0);
    const StatusEffects::ApplyStatusEffectCommand& effect =
        ctx.GetBin<StatusEffects::ApplyStatusEffectCommand>().elems.data[0];
    EXPECT_EQ(effect.applyData.key, "super_sniper_kill");
    EXPECT_FLOAT_EQ(effect.applyData.chance, 0.5f);
    EXPECT_EQ(effect.target.Get(), character);

    // A hit that does not kill ends the run: the next kill is a first one again.
    victim->health = 1000.0;
    Hit(character, victim);
    victim->health = 50.0;
    Hit(character, victim);
    EXPECT_EQ(QueuedEffects(), 4);
}

// Repeated hits of one attacker on one target add up into one number; the keys mix both ids.
TEST_F(ApplyDamageTest, FloatingTextsOfAHit) {
    SetPlayer(StatType::LifeStealFlat, 2.0);
    // Multipliers of 1 and 100 % leave the amount alone: the hit is a headshot and critical, yet
    // still deals about 100.
    SetPlayer(StatType::HeadshotMultiplier, 1.0);
    SetPlayer(StatType::CritChance, 100.0);
    SetPlayer(StatType::CritMult, 100.0);
    ApplyDamageCommand command;
    command.source = character;
    command.target = victim;
    command.isHeadshot = true;
    ApplyDamageSubsystem::Resolve(command, ctx);
    const int32_t s = character->GetInstanceID();
    const int32_t t = victim->GetInstanceID();
    const std::vector<SpawnFloatingTextCommand> texts = TakeTexts();
    // One hit queues the headshot, the life steal and the damage, in this order; the indexes below
    // depend on it.
    ASSERT_EQ(texts.size(), 3u);
    const SpawnFloatingTextCommand& headshot = texts[0];
    EXPECT_EQ(headshot.text, std::optional<std::string>("HEADSHOT"));
    // A different factor for each kind of text keeps the kinds apart for the same pair of units.
    // With s = 3 and t = 5, the headshot key is -48 ^ -5 = 43, the life steal key -1280 ^ -3 =
    // 1277 and the damage key -12 ^ -5 = 15.
    EXPECT_EQ(headshot.key, (-16 * s) ^ (-t));
    EXPECT_TRUE(headshot.spawnNew && headshot.textOnly && headshot.withAnimation);
    EXPECT_EQ(headshot.additionalOffset, std::optional(Engine::Vector3{0.0f, 40.0f, 0.0f}));
    const SpawnFloatingTextCommand& steal = texts[1];
    EXPECT_EQ(steal.key, (-256 * t) ^ (-s));
    EXPECT_EQ(steal.transform.Get(), &character->transform());
    EXPECT_DOUBLE_EQ(steal.value, 2.0);
    EXPECT_EQ(steal.color.g, 1.0f);
    const SpawnFloatingTextCommand& damage = texts[2];
    EXPECT_EQ(damage.key, (-4 * s) ^ (-t));
    EXPECT_FALSE(damage.spawnNew || damage.textOnly || damage.withAnimation);
    EXPECT_EQ(damage.transform.Get(), &victim->transform());
    EXPECT_NEAR(damage.value, 100.0, 2.0);
    EXPECT_EQ(damage.color.g, 0.0f) << "red after a critical roll";

    SetPlayer(StatType::EvasionChance, 2.0);
    // The roles are swapped here: the player is the target, so s is the target's id and t the
    // attacker's.
    Hit(victim, character);
    const std::vector<SpawnFloatingTextCommand> miss = TakeTexts();
    ASSERT_EQ(miss.size(), 1u);
    EXPECT_EQ(miss[0].key, (-4 * s) ^ (-t)) << "the miss key puts the target first";
    EXPECT_EQ(FloatingTextKeys::Miss(t, s), (-4 * s) ^ (-t));
    // Wrapping, not overflowing, for large ids.
    EXPECT_EQ(FloatingTextKeys::Damage(INT32_MAX, 1),
              static_cast<int32_t>((0u - 4u * static_cast<uint32_t>(INT32_MAX)) ^ (0u - 1u)));
}

// Continuous damage per frame: resistance and the collateral half apply, the weapon's final multiplier
// only when not disabled; the player's life steal works on what was applied.
TEST_F(ApplyDamageTest, FastDamageForOneFrame) {
    SetPlayer(StatType::ResistancePercent, 1.5);
    attacker->Weapon.finalDamageMult = 0.5f;
    const double before = character->Health();
    // 100 per second for 0.5 s is 50; half is resisted and the collateral rule halves the rest,
    // giving 12.5. The weapon's 0.5 is left out in this call.
    EXPECT_DOUBLE_EQ(
        ApplyDamageSubsystem::ApplyFastDamage(0.5f, ctx, attacker, *character, 100.0, true, true), 12.5);
    EXPECT_DOUBLE_EQ(character->Health(), before - 12.5);
    // Neither flag is set and this target has no resistance, so only the weapon's 0.5 counts: 50 *
    // 0.5 = 25.
    EXPECT_DOUBLE_EQ(ApplyDamageSubsystem::ApplyFastDamage(0.5f, ctx, attacker, *victim, 100.0, false, false),
                     25.0);

    SetPlayer(StatType::LifeStealPercent, 1.2);
    SetPlayer(StatType::LifeStealFlat, 1.0);
    const double healthy = character->Health();
    EXPECT_NEAR(ApplyDamageSubsystem::ApplyFastDamage(0.1f, ctx, character, *victim, 100.0, false, false),
                10.0, 1e-5);
    // The flat 1 is added whole and not scaled by the frame time; the 20 % is taken of the 10 that
    // was applied, so the player gains 3.
    EXPECT_NEAR(character->Health() - healthy, 1.0 + 0.2 * 10.0, 1e-6);

    Inventory::CheatVariables::SetPlayerInvul(true);
    ApplyDamageSubsystem::ApplyFastDamage(1.0f, ctx, attacker, *character, 100.0, false, false);
    // Still the earlier 3 above the starting point: a full second of 100 damage changed nothing.
    EXPECT_NEAR(character->Health(), healthy + 3.0, 1e-6) << "invulnerable";
}

// Health stays from 0 to the Health stat: a hit beyond what is left stops at 0, life steal stops at the
// maximum, and a multiplier below 0 (the command's, the weapon's or the debug one) heals nobody.
TEST_F(ApplyDamageTest, HealthStaysFromZeroToItsMaximum) {
    // The Health stat is the upper limit, so both units need one before the limits can be tested.
    victimStats.Set(StatType::Health, 1000.0);
    SetPlayer(StatType::Health, 1000.0);
    SetPlayer(StatType::LifeStealFlat, 50.0);
    attackerStats.Set(StatType::Damage, 5000.0);
    EXPECT_TRUE(Hit(attacker, victim).killed);
    EXPECT_EQ(victim->Health(), 0.0);

    victim->health = 500.0;
    // Life steal of 50 would bring 990 to 1040; it stops at 1000. The same hit takes the victim
    // from 500 to 400.
    character->Health(990.0);
    Hit(character, victim);
    EXPECT_EQ(character->Health(), 1000.0);

    // Three negative multipliers are tried one after another. If any sign got through, damage
    // would turn into healing and the final 400 would be higher.
    ResolvedHit hit = Hit(attacker, victim, -1.0f);
    EXPECT_EQ(hit.damage, 0.0);
    attacker->Weapon.finalDamageMult = -2.0f;
    Hit(attacker, victim);
    EXPECT_EQ(ApplyDamageSubsystem::ApplyFastDamage(0.5f, ctx, attacker, *victim, 100.0, false, false), 0.0);
    Inventory::CheatVariables::Current().playerDamageMultiplier = -1.0f;
    Hit(character, victim);
    EXPECT_EQ(victim->Health(), 400.0) << "only the player's first hit took its 100";
}

// A zone hurts the units whose own colliders lie in it each frame, by its damage per second, and goes
// after its last frame.
class DamageZoneTest : public ApplyDamageTest {
protected:
    void SetUp() override {
        ApplyDamageTest::SetUp();
        map.OnAwake(ctx);
        zones.OnAwake(ctx);
    }
    void TearDown() override {
        // Disposed in the reverse of the order in which they were started, and before the base
        // class clears the scene they work on.
        zones.Dispose();
        map.Dispose();
        ApplyDamageTest::TearDown();
    }
    // Advances only the zones, by a sixtieth of a second; no other system runs, so a change in
    // health comes from them alone.
    void Step() {
        Core::UpdateVars vars;
        vars.dt = 1.0f / 60.0f;
        zones.OnUpdate(vars);
    }
    DamageZoneData Zone(float lifetime) {
        DamageZoneData zone;
        zone.lifetime = lifetime;
        // Reaches 1 unit around x = 10, so the fixture's own enemies at x = 2 and x = 4 are
        // outside.
        zone.radius = 1.0f;
        zone.center = {10.0f, 0.0f, 0.0f};
        zone.source = attacker;
        // Damage per second: 60 makes 1 per step of a sixtieth.
        zone.baseDamage = 60.0;
        // All bits are set, so colliders on any layer are hit.
        zone.hitMask = Engine::LayerMask{-1};
        return zone;
    }

    CollisionMapUpdateSystem map;
    DamageZoneSystem zones;
};

TEST_F(DamageZoneTest, TicksAtSixtyFramesASecond) {
    Tests::StatSheet sheet;
    EnemyCore* inside = Enemy(sheet, 100.0, {10.0f, 0.0f, 0.0f});
    Core::Add(ctx.GetBin<EnemyCore*>(), inside);
    // Another collider in the zone that is no unit's own takes nothing.
    Engine::GameObject::Create("Crate")->AddComponent<Engine::SphereCollider>()->transform().SetPosition(
        {10.0f, 0.0f, 0.5f});
    Core::Add(ctx.GetBin<DamageZoneData>(), Zone(0.05f));
    int32_t frames = 0;
    // The limit of 10 frames ends the loop even if the zone never goes away.
    while (ctx.GetBin<DamageZoneData>().elems.length > 0 && frames < 10) {
        Step();
        ++frames;
    }
    // A lifetime of 0.05 s is three steps of a sixtieth; rounding in the countdown may leave a
    // sliver for a fourth.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 4);
    EXPECT_NEAR(inside->Health(), 100.0 - frames * 1.0, 1e-4);
    // One text per frame belongs to the one unit; the crate's collider produces none.
    EXPECT_EQ(TakeTexts().size(), static_cast<size_t>(frames));
}

TEST_F(DamageZoneTest, AtMostTenUnitsAFrameAndAZoneWithoutSourceGoes) {
    // Sized in advance and never grown, because the enemies go on using their sheets and a
    // reallocation would move them.
    std::vector<Tests::StatSheet> sheets(11);
    std::vector<EnemyCore*> crowd;
    for (Tests::StatSheet& sheet : sheets) {
        crowd.push_back(Enemy(sheet, 100.0, {10.0f, 0.0f, 0.0f}));
        Core::Add(ctx.GetBin<EnemyCore*>(), crowd.back());
    }
    Core::Add(ctx.GetBin<DamageZoneData>(), Zone(5.0f));
    Step();
    int32_t hurt = 0;
    for (EnemyCore* enemy : crowd)
        hurt += enemy->Health() < 100.0 ? 1 : 0;
    // All eleven stand at the zone's centre, so it is the size of the query buffer, and not their
    // position, that spares one of them.
    EXPECT_EQ(hurt, Engine::Physics::QueryBufferSize);

    // Destroyed at once, so the source is already gone at the next step. The zone then goes after
    // two steps, although nearly all of its 5 s are left.
    Engine::DestroyImmediate(&attacker->gameObject());
    Step();
    EXPECT_EQ(ctx.GetBin<DamageZoneData>().elems.length, 0);
}

}  // namespace
}  // namespace Orvane::Features::Shooting
