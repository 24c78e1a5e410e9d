/*
 * Checks how an enemy spawn record becomes combat stats, how it is balanced against a simulated
 * timeline, and which records are refused on reading. The stats tests call GetStats on a record
 * with or without a weapon. The balancing test runs SetDefault first, which fills in the district
 * and the times, and then Balance, which works from those times and the same steps. The two
 * helpers at the top build the shared record, and its numbers are small enough to follow by hand.
 */
#include "Features/Location/EnemySpawnDataProxy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Utils/FloatExtension.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Support/ErrorText.h"

namespace Orvane::Features::Location {
namespace {

using Core::StatType;

// The first number of a modifier is its tier. Against a record of tier 1, the Damage modifier
// applies and the Health one is too high. Speed has tier 0, so if it is absent from the stats the
// tier cannot be the reason.
Items::ItemStaticData Pistol() {
    Items::ItemStaticData weapon;
    weapon.key = "Pistol";
    weapon.weaponType = Items::WeaponType::Pistol;
    weapon.cd = 1.5f;
    weapon.ammunition = 8;
    weapon.modifiers = {{1, StatType::Damage, Core::StatModType::Flat, 5.0},
                        {2, StatType::Health, Core::StatModType::Flat, 50.0},
                        {0, StatType::Speed, Core::StatModType::Flat, 3.0}};
    return weapon;
}

EnemySpawnDataProxy Record(bool armed) {
    EnemySpawnDataProxy record;
    record.key = "Punk";
    record.damage = 10.0;
    record.hp = 100.0;
    record.regen = 2.0;
    record.attackRange = 8.0;
    record.weaponTier = 1;
    // The archetype has to be filled before the weapon, which is written through it. Unarmed
    // records still get an empty archetype.
    record.archetype = Enemies::EnemyArchetype{};
    if (armed)
        record.archetype->weapon = Pistol();
    return record;
}

TEST(EnemySpawnDataProxyTest, StatsScaleDamageAndHealthAndTakeTheWeaponsModifiersUpToTheRecordsTier) {
    // The two arguments multiply damage and health: 10 x 2 gives 20 before the weapon's flat 5,
    // and 100 x 3 gives 300. Regen and range stay unscaled, while attack rate and ammunition come
    // from the weapon's cd and magazine.
    const Enemies::EnemyStats armed = Record(true).GetStats(2.0, 3.0);
    EXPECT_DOUBLE_EQ(armed.Get(StatType::Damage).Value(), 25.0) << "20, and the tier-1 modifier";
    EXPECT_DOUBLE_EQ(armed.Get(StatType::Health).Value(), 300.0) << "the tier-2 modifier is skipped";
    EXPECT_DOUBLE_EQ(armed.Get(StatType::Regen).Value(), 2.0);
    EXPECT_DOUBLE_EQ(armed.Get(StatType::AttackRange).Value(), 8.0);
    EXPECT_DOUBLE_EQ(armed.Get(StatType::AttackRate).Value(), 1.5);
    EXPECT_DOUBLE_EQ(armed.Get(StatType::Ammunition).Value(), 8.0);
    EXPECT_FALSE(armed.Has(StatType::Speed)) << "a modifier of a kind the map lacks adds none";

    // A map built again over one with modifiers lets the old stats go before their modifiers.
    Enemies::EnemyStats rebuilt = Record(true).GetStats(1.0, 1.0);
    rebuilt = Record(true).GetStats(1.0, 1.0);
    // 10 plus the flat 5 counted once; a modifier carried over from the replaced map would give
    // 20.
    EXPECT_DOUBLE_EQ(rebuilt.Get(StatType::Damage).Value(), 15.0);

    // Without a weapon the attack rate falls back to 1 and there is no ammunition stat at all, so
    // callers must ask Has before reading it.
    const Enemies::EnemyStats bare = Record(false).GetStats(1.0, 1.0);
    EXPECT_DOUBLE_EQ(bare.Get(StatType::Damage).Value(), 10.0);
    EXPECT_DOUBLE_EQ(bare.Get(StatType::AttackRate).Value(), 1.0);
    EXPECT_DOUBLE_EQ(bare.Get(StatType::Splash).Value(), 1.0);
    EXPECT_FALSE(bare.Has(StatType::Ammunition));
    EXPECT_TRUE(bare.Has(StatType::AdditionalAttackSpeed));
}

TEST(EnemySpawnDataProxyTest, BalancingFitsDamageHealthAndMoneyToTheTimelineStepOfTheOptimumTime) {
    // The expected figures below come from the step at 2000. Its neighbours hold a damage of 1 and
    // no attributes, so balancing against the wrong step shows up in the results.
    const std::vector<Simulation::SimulationStepData> steps = {
        {600.0f, 1.0, {}, {}},
        {2000.0f,
         100.0,
         {},
         {{"Health", 500.0}, {"EvasionChance", 1.0}, {"Defense", 10.0}, {"LifeStealPercent", 1.0}}},
        {5000.0f, 1.0, {}, {}},
    };
    struct Case {
        int32_t amount;
        double damage;  // before rounding
        double hp;
    };
    // k = min(3, (amount + 1) / 2) divides the damage.
    for (const Case c :
         {Case{5, 10.0 + 500.0 / 15.0 / 3.0 * 1.5, 300.0}, Case{1, 10.0 + 500.0 / 15.0 * 1.5, 1500.0}}) {
        EnemySpawnDataProxy record = Record(true);
        record.amount = c.amount;
        record.SetDefault(steps, 0);
        EXPECT_FLOAT_EQ(record.optimumTime, 1800.0f);
        EXPECT_FLOAT_EQ(record.averageTime, 15.0f);
        record.drop = {{"Money", 1.0}, {"Wood", 2.0}};
        record.Balance(steps);
        EXPECT_DOUBLE_EQ(record.damage, Core::FloatExtension::CircleNumber(c.damage)) << c.amount;
        EXPECT_DOUBLE_EQ(record.hp, Core::FloatExtension::CircleNumber(c.hp)) << c.amount;
        ASSERT_EQ(record.drop.size(), 2u);
        // Money went in first and comes out last: its designed entry is replaced by one appended
        // after Wood, worth the root of the health that balancing has just set.
        EXPECT_EQ(record.drop[1].key, "Money");
        EXPECT_DOUBLE_EQ(record.drop[1].value, Core::FloatExtension::CircleNumber(std::sqrt(record.hp)));
        EXPECT_TRUE(record.autoTarget);
    }

    // A special spawn of district 2 drops one item token for each whole number below 2 x 1.6 + 5.
    EnemySpawnDataProxy special = Record(true);
    special.amount = 1;
    special.special = true;
    special.SetDefault(steps, 2);
    special.drop = {{"ItemToken", 3.0}};
    special.Balance(steps);
    // 2 x 1.6 + 5 is 8.2, and the whole numbers 0 to 8 lie below it, which makes nine. The token
    // entry given beforehand does not add a tenth.
    EXPECT_EQ(std::count_if(special.drop.begin(), special.drop.end(),
                            [](const auto& d) { return d.key == "ItemToken"; }),
              9);

    // Sharpening stones keep the drops as designed, and a record marked not to override is left alone.
    EnemySpawnDataProxy stones = Record(true);
    stones.amount = 1;
    stones.SetDefault(steps, 0);
    stones.drop = {{"SharpeningStone", 1.0}};
    stones.Balance(steps);
    // A single entry means that no Money was appended here, unlike in the cases above.
    EXPECT_EQ(stones.drop.size(), 1u);
    EXPECT_FALSE(stones.autoTarget);
    EnemySpawnDataProxy fixed = Record(true);
    fixed.notOverride = true;
    fixed.SetDefault(steps, 4);
    fixed.Balance(steps);
    // SetDefault still records the district on such a record, but leaves its times at zero.
    EXPECT_EQ(fixed.district, 4);
    EXPECT_FLOAT_EQ(fixed.optimumTime, 0.0f);
    EXPECT_DOUBLE_EQ(fixed.damage, 10.0);
}

// The income estimate divides by the cooldown, so a spawner that is back at once is refused when read.
TEST(EnemySpawnDataProxyTest, ACooldownBelowOneSecondIsRefusedNamingTheSpawnerUnlessTheRecordIsSkipped) {
    const auto Read = [](const std::string& json) {
        const auto document = Engine::AssetDocument::Parse(json, "Spawns.json");
        return EnemySpawnDataProxy::Read(document.Root());
    };
    EXPECT_EQ(Read(R"({"key": "Punk", "cooldown": 60})").cooldown, 60);
    // A skipped record may leave the cooldown out, which then reads as 0.
    EXPECT_EQ(Read(R"({"key": "Old", "skip": true})").cooldown, 0);
    // A missing cooldown is refused just like an explicit 0. The message has to carry both the
    // spawner's key and the document's name, so that a designer can find the entry.
    for (const char* json : {R"({"key": "Punk"})", R"({"key": "Punk", "cooldown": 0})"}) {
        const std::string error = Tests::ErrorText<Engine::AssetError>([&] { Read(json); });
        EXPECT_NE(error.find("spawner 'Punk' needs a cooldown of 1 second or more"), std::string::npos)
            << error;
        EXPECT_NE(error.find("Spawns.json"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Orvane::Features::Location
