/*
 * Checks how status effects are offered to units, refused, applied and ended. A command only asks
 * for an effect; the apply runner takes it up on the next step, the dispel runner removes effects,
 * and the duration runner counts time and asks for the dispel of those that ran out. The tests
 * offer effects to the enemy or the player, step the three runners by hand and read the unit's
 * container, stats and stun timers. The configs come from a provider that must have published them
 * before the runners wake.
 */
#include "Features/StatusEffects/StatusEffectCommands.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Support/CombatUnits.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::StatusEffects {
namespace {

using Core::StatType;
using Enemies::EnemyCore;

constexpr float Frame60 = 1.0f / 60.0f;

// Builds an effect without modifiers or exclusions; SetUp adds those where a test needs them.
StatusEffectStaticData Config(std::string key, StatusEffectType type, bool infinite = false) {
    StatusEffectStaticData data;
    data.key = std::move(key);
    data.effect = type;
    data.isInfinite = infinite;
    return data;
}

// The three runners over published configs, stepped as the game's frame pass orders them.
class StatusEffectsTest : public Tests::CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        provider.data.push_back(Config("stun", StatusEffectType::Stun));
        provider.data.push_back(Config("damage_immunity", StatusEffectType::DamageImmunity));
        // Third in the list, and a test below reads it as provider.data[2], so further configs
        // belong after it.
        StatusEffectStaticData sniper = Config("super_sniper_kill", StatusEffectType::None);
        // An additional 100 percent doubles the attack speed, which halves the value of
        // GetAttackRate. The flat 5 turns the player's damage of 10 into 15.
        sniper.modifiers.push_back({StatType::AdditionalAttackSpeed, Core::StatModType::PercentMult, 100.0});
        sniper.modifiers.push_back({StatType::Damage, Core::StatModType::Flat, 5.0});
        provider.data.push_back(sniper);
        provider.data.push_back(Config("mark", StatusEffectType::None, true));
        StatusEffectStaticData calm = Config("calm", StatusEffectType::None);
        calm.ignorePlayer = true;
        calm.ignoreBosses = true;
        provider.data.push_back(calm);
        provider.Provide(ctx).GetResult();
        apply.OnAwake(ctx);
        dispel.OnAwake(ctx);
        durations.OnAwake(ctx);
        Core::Add(ctx.GetBin<EnemyCore*>(), enemy);
        Core::Add(ctx.GetBin<Character::CharacterCore*>(), character);
        SetPlayer(StatType::Damage, 10.0);
    }
    // The runners let go before the provider withdraws its configs, and the base fixture ends
    // last.
    void TearDown() override {
        apply.Dispose();
        dispel.Dispose();
        provider.Dispose(ctx);
        CombatTest::TearDown();
    }

    // Only sends the command; nothing lands before the next Step. The target may be null, which
    // one test uses.
    void Offer(Character::UnitCore* target, const std::string& key, float duration, float chance = 1.0f) {
        ApplyStatusEffectCommand command;
        command.applyData = {key, chance, duration, 0};
        command.target = target;
        Core::Execute(ctx, command);
    }
    // Durations run last, so an effect found to be over is removed by the dispel runner of the
    // following step. Even an effect of zero length is therefore still there after the step in
    // which it lands.
    void Step(float dt = Frame60) {
        Core::UpdateVars vars;
        vars.dt = dt;
        apply.OnUpdate(vars);
        dispel.OnUpdate(vars);
        durations.OnUpdate(vars);
    }
    // The small margin keeps the rounding of the summed floats from adding a step: 0.5 s is 30
    // steps of 1/60.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame60)
            Step();
    }
    bool Stunned(Character::UnitCore& unit) { return unit.Statuses()->Has(StatusEffectType::Stun); }

    StatusEffectStaticProvider provider;
    ApplyStatusEffectSubsystem apply;
    DispelStatusEffectSystem dispel;
    StatusEffectDurationSubsystem durations;
    Tests::StatSheet enemyStats;
    // Uses enemyStats in its initialiser, so it has to stay declared below it.
    EnemyCore* enemy = Enemy(enemyStats, 100.0);
};

// A stun makes the unit stop for a second and refuses new stuns; the two-second immunity counts down
// only once no timed effect is left on the unit.
TEST_F(StatusEffectsTest, AStunGivesTwoSecondsOfStunImmunityAfterTheLastTimedEffect) {
    Offer(enemy, "stun", 0.5f);
    Step();
    ASSERT_TRUE(Stunned(*enemy));
    // Both times are fixed by the stun itself and do not follow its length, which is 0.5 s here.
    EXPECT_FLOAT_EQ(enemy->stunRecoverDuration, 1.0f);
    EXPECT_FLOAT_EQ(enemy->ignoreStunDuration, 2.0f);
    StatusEffectModel* stun = nullptr;
    ASSERT_TRUE(enemy->statuses.TryGetEffect(StatusEffectType::Stun, stun));
    EXPECT_FLOAT_EQ(stun->maxDuration, 0.5f);

    // A second timed effect keeps the immunity clock stopped after the stun is gone.
    Offer(enemy, "damage_immunity", 1.5f);
    // After one second the stun of 0.5 s is over, while the effect of 1.5 s has about half a
    // second left.
    Seconds(1.0f);
    EXPECT_FALSE(Stunned(*enemy));
    EXPECT_TRUE(enemy->statuses.HasStatus("damage_immunity"));
    EXPECT_FLOAT_EQ(enemy->ignoreStunDuration, 2.0f);
    Offer(enemy, "stun", 0.5f);
    Step();
    EXPECT_FALSE(Stunned(*enemy)) << "refused while the immunity clock is stopped";

    Seconds(0.6f);  // the immunity runs out; its clock starts
    ASSERT_FALSE(enemy->statuses.HasStatus("damage_immunity"));
    // The clock has run for about 0.1 s by now, so 1.8 more stays just below two seconds. The 0.3
    // that follow take it past them.
    Seconds(1.8f);
    Offer(enemy, "stun", 0.5f);
    Step();
    EXPECT_FALSE(Stunned(*enemy)) << "still within two seconds";
    Seconds(0.3f);
    Offer(enemy, "stun", 0.5f);
    Step();
    EXPECT_TRUE(Stunned(*enemy));
}

// The player's effect modifiers are the player's stats while they last and leave them as they were.
TEST_F(StatusEffectsTest, SuperSniperKillChangesThePlayersStatsAndRestoresThem) {
    const double rate = Core::GetAttackRate(player.stats);
    Offer(character, "super_sniper_kill", 1.0f);
    Step();
    ASSERT_TRUE(player.statuses.HasStatus("super_sniper_kill"));
    EXPECT_DOUBLE_EQ(Core::GetAttackRate(player.stats), rate / 2.0);
    EXPECT_DOUBLE_EQ(character->GetStatValueSafe(StatType::Damage), 15.0);
    // The extra 0.05 s gives three more frames, enough for the end to be noticed in one step and
    // the dispel carried out in the next.
    Seconds(1.05f);
    EXPECT_FALSE(player.statuses.HasStatus("super_sniper_kill"));
    EXPECT_DOUBLE_EQ(Core::GetAttackRate(player.stats), rate);
    EXPECT_DOUBLE_EQ(character->GetStatValueSafe(StatType::Damage), 10.0);
}

// A modifier naming a stat the player lacks refuses the whole effect instead of applying a part of it,
// and the frame goes on.
TEST_F(StatusEffectsTest, AnEffectNamingAMissingStatIsRefusedWhole) {
    Tests::LogCapture log;
    // Has the Damage stat but not the AdditionalAttackSpeed that the effect's first modifier
    // names.
    Tests::StatSheet partial;
    partial.Set(StatType::Damage, 10.0);
    StatusEffectsContainer container(&partial.map);
    StatusEffectModel model;
    model.Init(provider.data[2]);
    // Apply takes ownership of the model and hands it back when it refuses the effect, so the
    // caller can reuse it.
    auto refused = container.Apply(std::make_unique<StatusEffectModel>(std::move(model)));
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(container.HasStatus("super_sniper_kill"));
    EXPECT_DOUBLE_EQ(Core::GetValueByKey(partial.map, static_cast<int32_t>(StatType::Damage))->Value(), 10.0)
        << "the Damage modifier was not added either";
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error),
              std::vector<std::string>{"Stat not found - " + std::to_string(static_cast<int32_t>(
                                                                 StatType::AdditionalAttackSpeed))});

    // Through the runner: no exception, no effect, and the pooled model is handed back.
    player.stats = Core::IntHashMap<Core::Stat*>{4};
    EXPECT_NO_THROW({
        Offer(character, "super_sniper_kill", 1.0f);
        Step();
    });
    EXPECT_FALSE(player.statuses.HasStatus("super_sniper_kill"));
    EXPECT_EQ(StatusEffectModelPool::Current().free.size(), 1u);
}

TEST_F(StatusEffectsTest, OffersThatDoNotLand) {
    Tests::LogCapture log;
    enemy->isBoss = true;
    // Each offer fails for its own reason: an unknown key, a boss that the effect ignores, the
    // player that it ignores, a chance of zero, and no target. Only the unknown key is logged as
    // an error.
    Offer(enemy, "missing", 1.0f);
    Offer(enemy, "calm", 1.0f);
    Offer(character, "calm", 1.0f);
    Offer(enemy, "stun", 1.0f, 0.0f);
    Offer(nullptr, "stun", 1.0f);
    Step();
    EXPECT_TRUE(enemy->statuses.EnumerateAll().empty());
    EXPECT_TRUE(player.statuses.EnumerateAll().empty());
    EXPECT_EQ(log.Texts(Engine::LogLevel::Error), std::vector<std::string>{"cant find missing"});
}

// A stun of chance 0.5 lands exactly when the draw is at most 0.5.
TEST_F(StatusEffectsTest, TheChanceIsComparedWithOneDraw) {
    Engine::Random::InitState(11);
    // A copy of the freshly seeded generator, so it gives the same numbers as the global one. The
    // two stay in step only while the runner draws exactly once per offer; a draw more or less
    // would shift the later rounds.
    Engine::Random probe = Engine::Random::Global();
    for (int32_t i = 0; i < 20; ++i) {
        const bool lands = probe.value() <= 0.5f;
        Offer(enemy, "stun", 0.1f, 0.5f);
        Step();
        EXPECT_EQ(Stunned(*enemy), lands) << i;
        // Makes the enemy open to a stun again. Without it, the first stun that lands would have
        // the following ones refused whatever their draw.
        enemy->ignoreStunDuration = 0.0f;
        enemy->statuses.Dispel("stun");
    }
}

TEST_F(StatusEffectsTest, DurationsEndInfiniteAndZeroLengthEffects) {
    // Both have a duration of zero, but the mark is infinite, so its duration is not counted and
    // it stays until it is dispelled.
    Offer(enemy, "mark", 0.0f);
    Offer(enemy, "damage_immunity", 0.0f);
    Step();  // lands, and the zero-length one gets its dispel
    EXPECT_TRUE(enemy->statuses.HasStatus("damage_immunity"));
    // The dispel asked for at the end of the previous step is carried out in this one.
    Step();
    EXPECT_FALSE(enemy->statuses.HasStatus("damage_immunity"));
    Seconds(5.0f);
    ASSERT_TRUE(enemy->statuses.HasStatus("mark"));
    // Sent twice before a step, so the second command finds the effect already gone and must do no
    // harm.
    Core::Execute(ctx, DispelStatusEffectCommand{{}, "mark", enemy});
    Core::Execute(ctx, DispelStatusEffectCommand{{}, "mark", enemy});
    Step();
    EXPECT_TRUE(enemy->statuses.EnumerateAll().empty());
}

}  // namespace
}  // namespace Orvane::Features::StatusEffects
